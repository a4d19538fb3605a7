#include "ScriptRunner.h"

#include <cmath>
#include <cstdio>
#include <deque>
#include <mutex>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/BackButton.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/ui/UIPath.h"

namespace {
constexpr double kFrame = 1.0 / 60.0;

// Names the failing line on stderr; the run then stops with exit code 1.
void ReportFailure(int number, const std::string& line, const std::string& why) {
    std::fprintf(stderr, "script line %d: %s: %s\n", number, line.c_str(), why.c_str());
}

std::string Trim(const std::string& text) {
    const size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string::npos)
        return {};
    const size_t end = text.find_last_not_of(" \t\r");
    return text.substr(start, end - start + 1);
}

struct Command {
    std::string verb;
    std::string rest;
};

// Calls `each(number, command)` for every command line, trimmed, until it returns false; says
// whether every call returned true.
template <class Each>
bool ForEachCommand(std::istream& script, Each each) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        std::string command = Trim(line);
        if (command.empty() || command.front() == '#')
            continue;
        if (!each(number, std::move(command)))
            return false;
    }
    return true;
}

Command Parse(const std::string& line) {
    std::istringstream words(line);
    Command command;
    words >> command.verb;
    std::getline(words, command.rest);
    command.rest = Trim(command.rest);
    return command;
}
}  // namespace

// What the expects still to come need, rather than every log line: an expect passes when a line
// since the previous expect's match contains its text, and the earliest such line is the match,
// so matching the upcoming expects in order as lines arrive gives the same answers while holding
// only their texts. Lines may come from any thread.
struct ScriptRunner::Watch {
    std::mutex mutex;
    std::deque<std::string> upcoming;  // the texts of the expects not yet run, in script order
    size_t matched = 0;                // how many of them a line has met already
    platform::LogListener listener{[this](platform::LogLevel, std::string_view text) {
        const std::lock_guard lock(mutex);
        if (matched < upcoming.size() && text.find(upcoming[matched]) != std::string_view::npos)
            ++matched;
    }};
};

ScriptRunner::ScriptRunner(platform::Engine& engine)
    : _engine(engine), _watch(std::make_unique<Watch>()) {}

// Here, where the watch is a complete type.
ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::Frames(long count) {
    for (long i = 0; i < count; ++i)
        _engine.Tick(kFrame);
}

// The watch must know every expect's text before the lines they look for are written, so the
// script is read once for its expects and then again to run it: from the start of a file, or,
// for a stream that cannot go back (standard input), from a copy kept of its commands.
int ScriptRunner::Run(std::istream& script) {
    const std::istream::pos_type start = script.tellg();
    const bool rewinds = start != std::istream::pos_type(-1);
    std::vector<std::pair<int, std::string>> kept;
    ForEachCommand(script, [&](int number, std::string command) {
        if (Command parsed = Parse(command); parsed.verb == "expect") {
            const std::lock_guard lock(_watch->mutex);
            _watch->upcoming.push_back(std::move(parsed.rest));
        }
        if (!rewinds)
            kept.emplace_back(number, std::move(command));
        return true;
    });
    bool failed = false;
    const auto run = [&](int number, const std::string& command) {
        if (_quit)
            return false;
        failed = !RunLine(command, number);
        return !failed;
    };
    if (rewinds) {
        script.clear();
        script.seekg(start);
        ForEachCommand(script, run);
    } else {
        for (const auto& [number, command] : kept) {
            if (!run(number, command))
                break;
        }
    }
    return failed ? 1 : 0;
}

bool ScriptRunner::RunLine(const std::string& line, int number) {
    const auto [verb, rest] = Parse(line);

    if (verb == "wait") {
        char* end = nullptr;
        const double seconds = std::strtod(rest.c_str(), &end);
        if (rest.empty() || *end != '\0' || !(seconds >= 0) || !std::isfinite(seconds)) {
            ReportFailure(number, line, "wait takes a number of seconds");
            return false;
        }
        Frames(std::lround(seconds / kFrame));
    } else if (verb == "frames") {
        char* end = nullptr;
        const long count = std::strtol(rest.c_str(), &end, 10);
        if (rest.empty() || *end != '\0' || count < 0) {
            ReportFailure(number, line, "frames takes a whole number");
            return false;
        }
        Frames(count);
    } else if (verb == "callback") {
        const size_t space = rest.find(' ');
        const std::string method = rest.substr(0, space);
        const std::string argument = space == std::string::npos ? "" : rest.substr(space + 1);
        if (method.empty()) {
            ReportFailure(number, line, "callback takes a method name");
            return false;
        }
        _engine.SendNamedMessage("VornSdkHelper", method, argument);
        Frames(1);
    } else if (verb == "echo") {
        std::printf("%s\n", rest.c_str());
        std::fflush(stdout);
    } else if (verb == "expect") {
        const std::lock_guard lock(_watch->mutex);
        const bool met = _watch->matched > 0;
        if (met)
            --_watch->matched;
        _watch->upcoming.pop_front();  // this expect's text, read with the script
        if (!met)
            ReportFailure(number, line, "no log line contains it");
        return met;
    } else if (verb == "quit") {
        _quit = true;
    } else if (verb == "tap" || verb == "press" || verb == "release" || verb == "hold" ||
               verb == "back" || verb == "screenshot") {
        return RunUiCommand(verb, rest, line, number);
    } else {
        ReportFailure(number, line, "unknown command");
        return false;
    }
    return true;
}

bool ScriptRunner::RunUiCommand(const std::string& verb, const std::string& rest,
                                const std::string& line, int number) {
    using platform::PointerPhase;
    if (verb == "back") {
        platform::BackButton::Of(_engine).Post();
        Frames(1);
        return true;
    }
    if (verb == "screenshot") {
        if (rest.empty()) {
            ReportFailure(number, line, "screenshot takes a file name");
            return false;
        }
        if (!_sceneRenderer) {
            ReportFailure(number, line, "this run draws nothing");
            return false;
        }
        _sceneRenderer->DrawFrame();
        auto written = _sceneRenderer->GetRenderer().Screenshot(rest);
        if (!written) {
            ReportFailure(number, line, written.Error());
            return false;
        }
        return true;
    }
    std::string path = rest;
    double seconds = 0;
    if (verb == "hold") {
        const size_t space = rest.find_last_of(' ');
        char* end = nullptr;
        const std::string secondsText = space == std::string::npos ? "" : rest.substr(space + 1);
        seconds = std::strtod(secondsText.c_str(), &end);
        if (secondsText.empty() || *end != '\0' || !(seconds >= 0) || !std::isfinite(seconds)) {
            ReportFailure(number, line, "hold takes a path and a number of seconds");
            return false;
        }
        path = Trim(rest.substr(0, space));
    }
    if (path.empty()) {
        ReportFailure(number, line, verb + " takes a path");
        return false;
    }
    platform::GameObject* target = platform::FindUIPath(_engine, path);
    if (!target) {
        ReportFailure(number, line, "no active object matches " + path);
        return false;
    }
    const platform::Vec2 at = platform::ScreenCentre(_engine, *target);
    platform::PointerDispatcher& pointer = platform::PointerDispatcher::Of(_engine);
    if (verb != "release") {
        pointer.Post(PointerPhase::Down, at);
        Frames(1);
    }
    if (verb == "hold")
        Frames(std::lround(seconds / kFrame));
    if (verb != "press") {
        pointer.Post(PointerPhase::Up, at);
        Frames(1);
    }
    return true;
}
