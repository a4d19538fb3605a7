/*
 * Sends lines of text through one shared spdlog logger to standard output, standard error, the
 * LogListener handlers and sinks added by AddLogSink. Log checks its switch first, while EngineLog
 * goes straight to Write. There control characters are escaped, then colour codes are put around
 * the line, then the logger hands it to its sinks, each with its own level. The shared state is
 * the Logging object that Instance builds on first use, so logging needs no setup call.
 */
#include "platform/base/Log.h"

#include <fmt/format.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/LogSinks.h"

namespace platform {

// Lives on the heap so that its address, which ListenerSink keeps, stays the same until the
// listener is destroyed.
struct LogListener::Registration {
    Handler handler;
};

namespace {

// Listeners are few and change rarely; a plain locked list keeps the write path simple.
class ListenerSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    // mutex_ is the lock base_sink holds around sink_it_, and it is not recursive: a handler must
    // not log, nor create or destroy a LogListener.
    void Add(LogListener::Registration* r) {
        std::lock_guard lock(mutex_);
        _listeners.push_back(r);
    }
    // Waits for a line in delivery on another thread, so once this returns the handler is not
    // called again.
    void Remove(LogListener::Registration* r) {
        std::lock_guard lock(mutex_);
        _listeners.erase(std::remove(_listeners.begin(), _listeners.end(), r), _listeners.end());
    }

protected:
    // Handlers get the raw payload, colour codes included, not text formatted by the sink's
    // pattern. The view is good only during the call.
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
    std::shared_ptr<spdlog::sinks::stderr_sink_mt> stderrSink =
        std::make_shared<spdlog::sinks::stderr_sink_mt>();
    std::shared_ptr<spdlog::logger> logger;
    std::atomic<bool> info{true};
    std::atomic<bool> warning{true};
    std::atomic<bool> error{true};
    // Asked once, of standard output alone, yet the codes become part of the line that the other
    // sinks get too.
    const bool colored = isatty(STDOUT_FILENO) == 1;

    Logging() {
        stdoutSink->set_pattern("%v");
        stderrSink->set_pattern("%v");
        // Off until SetLogToStderr(true).
        stderrSink->set_level(spdlog::level::off);
        listeners->set_pattern("%v");
        logger = std::make_shared<spdlog::logger>(
            "gunsim", spdlog::sinks_init_list{stdoutSink, stderrSink, listeners});
        // The logger lets each level through, so the sinks' own levels decide what is shown.
        logger->set_level(spdlog::level::trace);
        // Flushes after each line, so none waits in a buffer if the process dies.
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

// A control character (C0 but tab, DEL, or C1 as UTF-8) that reads as a line break or a
// terminal command; the length of its sequence in bytes, or 0.
size_t ControlAt(std::string_view text, size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c < 0x20 && c != '\t') || c == 0x7F)
        return 1;
    // U+0080 to U+009F are encoded as C2 80 to C2 9F, so both bytes are needed to tell; U+009B,
    // for one, is C2 9B.
    if (c == 0xC2 && i + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (next >= 0x80 && next <= 0x9F)
            return 2;
    }
    return 0;
}

// Lines carry texts from outside (links, callbacks, files), so one of them cannot start a forged
// line or steer the terminal: each control character is written as an escape.
std::string_view Escaped(std::string_view text, std::string& buffer) {
    // A text without control characters comes back as it is, uncopied. Otherwise the result views
    // buffer, and holds only until buffer is changed or destroyed.
    size_t i = 0;
    while (i < text.size() && ControlAt(text, i) == 0)
        ++i;
    if (i == text.size())
        return text;
    buffer.assign(text.substr(0, i));
    while (i < text.size()) {
        const size_t length = ControlAt(text, i);
        const char c = text[i];
        if (length == 0) {
            buffer.push_back(c);
        } else if (c == '\n') {
            buffer.append("\\n");
        } else if (c == '\r') {
            buffer.append("\\r");
        } else {
            if (length == 1)
                buffer.append(fmt::format("\\x{:02x}", static_cast<unsigned char>(c)));
            else
                buffer.append(fmt::format("\\u{:04x}", static_cast<unsigned char>(text[i + 1])));
        }
        // An ordinary byte has length 0 and must still move the loop on by one.
        i += std::max<size_t>(length, 1);
    }
    return buffer;
}

// Expects an escaped line: the colour codes are added here, after escaping, or they would be
// escaped themselves. The line is passed as an argument, so braces in it are not read as a format.
void WriteEscaped(spdlog::level::level_enum level, std::string_view line, LogColor color) {
    Logging& logging = Instance();
    if (color != LogColor::None && logging.colored) {
        logging.logger->log(level, "{}{}\x1b[0m", AnsiCode(color), line);
    } else {
        logging.logger->log(level, "{}", line);
    }
}

void Write(spdlog::level::level_enum level, std::string_view text, LogColor color) {
    // Must outlive the WriteEscaped call, since the escaped view may point into it.
    std::string buffer;
    WriteEscaped(level, Escaped(text, buffer), color);
}

}  // namespace

// The switches are stored one by one, so a thread logging meanwhile may see some new and some old.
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

// The lines go out as one message, so other threads' lines cannot fall between them and a listener
// gets a single call. A break inside a line is still escaped: {"a", "b\nc"} gives two lines, the
// second with a literal \n.
void Log::InfoLines(std::initializer_list<std::string_view> lines) {
    if (!Instance().info)
        return;
    std::string text;
    std::string buffer;
    bool first = true;
    for (const std::string_view line : lines) {
        if (!first)
            text.push_back('\n');
        first = false;
        // Copied at once, because the next round may overwrite buffer.
        text.append(Escaped(line, buffer));
    }
    WriteEscaped(spdlog::level::info, text, LogColor::None);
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
    // Qualified, since a plain Write would find this member function instead.
    platform::Write(spdlog::level::info, text, LogColor::None);
}

void EngineLog::Error(std::string_view text) {
    platform::Write(spdlog::level::err, text, LogColor::Red);
}

LogListener::LogListener(Handler handler) : _registration(new Registration{std::move(handler)}) {
    // From here on another thread's line may reach the handler, even before the constructor
    // returns.
    Instance().listeners->Add(_registration);
}

LogListener::~LogListener() {
    // Must come before the delete: it takes the registration out of the list under the lock that
    // deliveries hold.
    Instance().listeners->Remove(_registration);
    delete _registration;
}

// Opens the sink to each level, replacing one set before. The logger walks its list of sinks
// without a lock, hence the rule to call this before other threads log.
void AddLogSink(std::shared_ptr<spdlog::sinks::sink> sink) {
    sink->set_level(spdlog::level::trace);
    Instance().logger->sinks().push_back(std::move(sink));
}

// Sets the same level as SetLogToStdout, so the last call wins: SetLogToStdout(true) after a
// minimum of Warning brings info lines back.
void SetStdoutMinimum(LogLevel level) {
    Instance().stdoutSink->set_level(level == LogLevel::Error     ? spdlog::level::err
                                     : level == LogLevel::Warning ? spdlog::level::warn
                                                                  : spdlog::level::trace);
}

void SetLogToStdout(bool enabled) {
    Instance().stdoutSink->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

void SetLogToStderr(bool enabled) {
    Instance().stderrSink->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

}  // namespace platform
