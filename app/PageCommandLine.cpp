// The browser's command line: the page's arguments (each `arg` of its address, and the player's
// data folder). Only the browser build compiles this file, in place of CliCommandLine.cpp.
#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "ArgumentReader.h"
#include "CommandLine.h"

std::optional<int> ReadCommandLine(int argc, char** argv,
                                   const std::function<void(OptionReader&)>& declare) {
    ArgumentReader reader;
    declare(reader);
    const std::span<char*> given(argv, static_cast<std::size_t>(argc));
    const std::vector<std::string> arguments(given.begin() + 1, given.end());
    const auto asked = [&arguments](const char* option) {
        return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
    };
    if (asked("--version")) {
        std::printf("gunsim %s\n", GUNSIM_VERSION);
        return 0;
    }
    if (asked("--help")) {
        std::printf("%s", reader.Usage().c_str());
        return 0;
    }
    for (const std::string& why : reader.Read(arguments))
        std::fprintf(stderr, "gunsim: %s; the argument is left out\n", why.c_str());
    return std::nullopt;
}
