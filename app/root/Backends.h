#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bridge/BridgeSettings.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/device/CameraDevices.h"
#include "platform/device/JavaClass.h"
#include "platform/device/UrlOpener.h"
#include "platform/storage/SaveStore.h"
#include "platform/time/LocalClock.h"

namespace platform {
class Engine;
class FileNotificationService;
class SyntheticAccelerometer;
}  // namespace platform

// The platform backends a desktop or headless run of the app uses.
struct BackendOptions {
    std::filesystem::path dataDir;
    // How the save store reaches the system there; the system's own where a part is empty.
    platform::SaveStoreSystem dataDirSystem;
    // The local time the app reads; the machine's clock and time zone when none is given.
    std::unique_ptr<platform::LocalClock> localClock;
    // The language to start in, by code or name, for this run; when empty, the player's
    // remembered choice, else the first of the system's locales the app speaks, else the default.
    std::string language;
    // The user's preferred locales, most wanted first ("de_DE.UTF-8"); none for a headless run,
    // which starts in the default language as the scripts expect.
    std::vector<std::string> systemLocales;
    // The sound device; the platform's own when none is given (on the desktop SDL's, silent when
    // no device opens).
    std::unique_ptr<platform::SoundPlayer> soundPlayer;
    // When set and no sound device is given, the sounds are mixed on the engine's clock into
    // this WAV file instead of being played.
    std::filesystem::path audioOut;
    // The camera backend by name ("synthetic", ...); no cameras when empty.
    std::string camera;
    // The cameras when the platform brings its own (the browser's); when none is given, the
    // backend `camera` names.
    std::unique_ptr<platform::CameraDevices> cameras;
    // The accelerometer by name: "synthetic" for one that tests move, "none" for none; empty for
    // the device's own, through SDL, where it has one.
    std::string sensor;
    // The link the app was started with; empty for a normal start.
    std::string url;
    // The app-wide bridge: "editor", "demo", "android" or "web"; empty chooses by the Java layer
    // present.
    std::string bridge;
    // Makes the web bridge; only the browser build has one.
    BridgeSettings::Factory webBridge;
    // Every call of the app-wide bridge is written to the log with its arguments.
    bool traceBridge = false;
    // Every play call of the sound player is written to the log with its clip and volume.
    bool traceSound = false;
    // The system's open-URL operation; one that only logs and keeps the addresses when none is
    // given, so tests and headless runs never start a browser.
    std::unique_ptr<platform::UrlOpener> urlOpener;
    // The Java layer; where none is given, a stand-in that logs every call as unavailable.
    std::unique_ptr<platform::JavaClass> javaClass;
    // The run only reads the data folder (the listing of the schedule): a damaged file is
    // reported and left where it is.
    bool readOnly = false;
};

// The backends registered by their interface that a caller needs by their own type, so that it
// need not cast what the registry hands out.
struct RegisteredBackends {
    platform::FileNotificationService& notifications;
    // The synthetic accelerometer of --sensor synthetic, for the script's shake; none otherwise.
    platform::SyntheticAccelerometer* syntheticAccelerometer = nullptr;
};

// Registers the save store, the local clock, the localization, the file-kept notification
// schedule, the sound player, the cameras, the accelerometer, the ads SDK, the open-URL operation,
// the Java layer, the deep links, the bridge settings and the set-up of the app's services with the
// engine, before the first scene comes alive.
RegisteredBackends RegisterBackends(platform::Engine& engine, BackendOptions options);
