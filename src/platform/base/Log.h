#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

enum class LogColor { None, Red, Green, Yellow, Blue, Magenta, Cyan };
enum class LogLevel { Info, Warning, Error };

// The app's log facility. Its three switches silence info, warning and error lines separately;
// EngineLog below is not subject to them.
class Log {
public:
    static void SetSwitches(bool info, bool warning, bool error);
    static bool InfoEnabled();

    // Every control character of a text, a line break among them, is written escaped, so a
    // text from outside cannot forge a line.
    static void Info(std::string_view text, LogColor color = LogColor::None);
    // A fixed text of several lines: each line is escaped as above, the breaks between are kept.
    static void InfoLines(std::initializer_list<std::string_view> lines);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
};

// The engine's own log: always written, whatever the switches of Log say.
class EngineLog {
public:
    static void Write(std::string_view text);
    static void Error(std::string_view text);
};

// Receives every line written to either log, on the writing thread, for as long as it lives.
// Tests and the headless script runner watch the output through it.
class LogListener {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;
    explicit LogListener(Handler handler);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

    struct Registration;

private:
    Registration* _registration;
};

// Whether lines also go to standard output (the default). Tests that capture lines may turn it off.
void SetLogToStdout(bool enabled);
// Whether lines also go to standard error (not by default), for runs whose standard output is
// their result.
void SetLogToStderr(bool enabled);
// The least severe lines standard output shows: all of them by default; a window that logs to a
// file shows only warnings and errors on the terminal.
void SetStdoutMinimum(LogLevel level);

}  // namespace platform
