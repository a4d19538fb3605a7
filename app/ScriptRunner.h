#pragma once

#include <istream>
#include <string>
#include <vector>

namespace platform {
class Engine;
}

// Drives the app from a script on virtual time at 60 frames a second, one command a line ('#'
// starts a comment). Returns the exit code: 0, or 1 with the failing line named on stderr.
class ScriptRunner {
public:
    explicit ScriptRunner(platform::Engine& engine);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    int Run(std::istream& script);

private:
    struct Watch;
    bool RunLine(const std::string& line, int number);
    void Frames(long count);
    int Fail(int number, const std::string& line, const std::string& why);

    platform::Engine& _engine;
    Watch* _watch;
    bool _quit = false;
};
