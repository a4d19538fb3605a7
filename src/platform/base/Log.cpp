#include "platform/base/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/base/LogSinks.h"

namespace platform {

struct LogListener::Registration {
    Handler handler;
};

namespace {

// Listeners are few and change rarely; a plain locked list keeps the write path simple.
class ListenerSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    void Add(LogListener::Registration* r) {
        std::lock_guard lock(mutex_);
        _listeners.push_back(r);
    }
    void Remove(LogListener::Registration* r) {
        std::lock_guard lock(mutex_);
        _listeners.erase(std::remove(_listeners.begin(), _listeners.end(), r), _listeners.end());
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        const LogLevel level = msg.level >= spdlog::level::err    ? LogLevel::Error
                               : msg.level == spdlog::level::warn ? LogLevel::Warning
                                                                  : LogLevel::Info;
        const std::string_view text(msg.payload.data(), msg.payload.size());
        for (auto* r : _listeners)
            r->handler(level, text);
    }
    void flush_() override {}

private:
    std::vector<LogListener::Registration*> _listeners;
};

struct Logging {
    std::shared_ptr<ListenerSink> listeners = std::make_shared<ListenerSink>();
    std::shared_ptr<spdlog::sinks::stdout_sink_mt> stdoutSink =
        std::make_shared<spdlog::sinks::stdout_sink_mt>();
    std::shared_ptr<spdlog::logger> logger;
    std::atomic<bool> info{true};
    std::atomic<bool> warning{true};
    std::atomic<bool> error{true};
    const bool colored = isatty(STDOUT_FILENO) == 1;

    Logging() {
        stdoutSink->set_pattern("%v");
        listeners->set_pattern("%v");
        logger = std::make_shared<spdlog::logger>("gunsim",
                                                  spdlog::sinks_init_list{stdoutSink, listeners});
        logger->set_level(spdlog::level::trace);
        logger->flush_on(spdlog::level::trace);
    }
};

Logging& Instance() {
    // Never destroyed: workers may still log while static destructors run at exit.
    static Logging* logging = new Logging();
    return *logging;
}

std::string_view AnsiCode(LogColor color) {
    switch (color) {
        case LogColor::Red:
            return "\x1b[31m";
        case LogColor::Green:
            return "\x1b[32m";
        case LogColor::Yellow:
            return "\x1b[33m";
        case LogColor::Blue:
            return "\x1b[34m";
        case LogColor::Magenta:
            return "\x1b[35m";
        case LogColor::Cyan:
            return "\x1b[36m";
        case LogColor::None:
            break;
    }
    return "";
}

void Write(spdlog::level::level_enum level, std::string_view text, LogColor color) {
    Logging& logging = Instance();
    if (color != LogColor::None && logging.colored) {
        logging.logger->log(level, "{}{}\x1b[0m", AnsiCode(color), text);
    } else {
        logging.logger->log(level, "{}", text);
    }
}

}  // namespace

void Log::SetSwitches(bool info, bool warning, bool error) {
    Logging& logging = Instance();
    logging.info = info;
    logging.warning = warning;
    logging.error = error;
}

bool Log::InfoEnabled() {
    return Instance().info;
}

void Log::Info(std::string_view text, LogColor color) {
    if (Instance().info)
        Write(spdlog::level::info, text, color);
}

void Log::Warning(std::string_view text) {
    if (Instance().warning)
        Write(spdlog::level::warn, text, LogColor::Yellow);
}

void Log::Error(std::string_view text) {
    if (Instance().error)
        Write(spdlog::level::err, text, LogColor::Red);
}

void EngineLog::Write(std::string_view text) {
    platform::Write(spdlog::level::info, text, LogColor::None);
}

void EngineLog::Error(std::string_view text) {
    platform::Write(spdlog::level::err, text, LogColor::Red);
}

LogListener::LogListener(Handler handler) : _registration(new Registration{std::move(handler)}) {
    Instance().listeners->Add(_registration);
}

LogListener::~LogListener() {
    Instance().listeners->Remove(_registration);
    delete _registration;
}

void AddLogSink(std::shared_ptr<spdlog::sinks::sink> sink) {
    sink->set_level(spdlog::level::trace);
    Instance().logger->sinks().push_back(std::move(sink));
}

void SetStdoutMinimum(LogLevel level) {
    Instance().stdoutSink->set_level(level == LogLevel::Error     ? spdlog::level::err
                                     : level == LogLevel::Warning ? spdlog::level::warn
                                                                  : spdlog::level::trace);
}

void SetLogToStdout(bool enabled) {
    Instance().stdoutSink->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

}  // namespace platform
