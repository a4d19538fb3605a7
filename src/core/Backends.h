#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace platform {
class Engine;
class LocalClock;
}  // namespace platform

// The platform backends a desktop or headless run of the app uses.
struct BackendOptions {
    std::filesystem::path dataDir;
    // The local time the app reads; the machine's clock and time zone when none is given.
    std::unique_ptr<platform::LocalClock> localClock;
    // The language to start in, by code or name; the default language when empty.
    std::string language;
};

// Registers the save store, the local clock, the localization and the file-kept notification
// schedule with the engine, before the first scene comes alive.
void RegisterBackends(platform::Engine& engine, BackendOptions options);
