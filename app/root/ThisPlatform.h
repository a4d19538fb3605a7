#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/base/Result.h"

namespace platform {
class Engine;
class SoundPlayer;
}  // namespace platform
struct AppOptions;
struct BackendOptions;
class JavaSide;

// What a desktop (DesktopPlatform.cpp) and a browser (BrowserRunner.cpp) start differently; the
// build compiles one of the two.

// The exit status of a run that must stop before it touches anything, its log included (a
// window with no display, a data folder that another copy owns); nullopt when the run goes on.
std::optional<int> RefusedToStart(const AppOptions& options);

// Where the log goes before anything is written to it.
void StartLog(const AppOptions& options);

// The platform's own backends and the bridge it defaults to.
void ChoosePlatformBackends(const AppOptions& options, BackendOptions& backends);

// The platform's own sound player, or, when the run asks for a sound file, the renderer that mixes
// into it on the engine's clock at every frame (the desktop's); a file that cannot be made leaves
// the platform's player.
std::unique_ptr<platform::SoundPlayer> OpenSoundOutput(platform::Engine& engine,
                                                       const std::filesystem::path& audioOut);

// Whether the app goes on after its runner hands control back (a browser's page, whose frames the
// browser calls): the run's parts then stay for the page's life instead of going with the start.
bool RunOutlivesItsStart();

// The phone's Java layer when --bridge java asks for it, none otherwise.
platform::Result<std::unique_ptr<JavaSide>> ConnectJavaSide(platform::Engine& engine,
                                                            const AppOptions& options,
                                                            BackendOptions& backends);
