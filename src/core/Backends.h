#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/LocalClock.h"
#include "platform/SoundPlayer.h"

namespace platform {
class Engine;
}

// The platform backends a desktop or headless run of the app uses.
struct BackendOptions {
    std::filesystem::path dataDir;
    // The local time the app reads; the machine's clock and time zone when none is given.
    std::unique_ptr<platform::LocalClock> localClock;
    // The language to start in, by code or name; the default language when empty.
    std::string language;
    // The sound device; SDL's when none is given (silent when no device opens).
    std::unique_ptr<platform::SoundPlayer> soundPlayer;
    // The camera backend by name ("synthetic", ...); no cameras when empty.
    std::string camera;
};

// Registers the save store, the local clock, the localization, the file-kept notification
// schedule, the sound player and the cameras with the engine, before the first scene comes alive.
void RegisterBackends(platform::Engine& engine, BackendOptions options);
