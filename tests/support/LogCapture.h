/*
 * Collects log lines in memory through a listener that lives as long as the object. The listener
 * and the readers take the same mutex, and the readers return copies or results, so a test may
 * look while other threads still log.
 */
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Log.h"

// Records every log line written while it lives, so a test can check what was said and in which
// order. Lines may arrive from worker threads.
class LogCapture {
public:
    LogCapture()
        : _listener([this](platform::LogLevel level, std::string_view text) {
              std::lock_guard lock(_mutex);
              // Both lists grow under one lock, so the same index in Lines and Levels means the
              // same log line as long as no Clear comes between the two calls.
              _lines.emplace_back(text);
              _levels.push_back(level);
          }) {}

    std::vector<std::string> Lines() const {
        std::lock_guard lock(_mutex);
        return _lines;
    }

    // Finds the text anywhere within a line, whereas Count compares whole lines.
    bool Contains(std::string_view text) const {
        std::lock_guard lock(_mutex);
        return std::any_of(_lines.begin(), _lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

    size_t Count(std::string_view exactLine) const {
        std::lock_guard lock(_mutex);
        return static_cast<size_t>(std::count(_lines.begin(), _lines.end(), exactLine));
    }

    std::vector<platform::LogLevel> Levels() const {
        std::lock_guard lock(_mutex);
        return _levels;
    }

    void Clear() {
        std::lock_guard lock(_mutex);
        _lines.clear();
        _levels.clear();
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    std::vector<platform::LogLevel> _levels;
    // Declared last, so it is built after the mutex and lists it writes to and destroyed before
    // them.
    platform::LogListener _listener;
};
