// A desktop's start; the browser build leaves this file out for BrowserRunner.cpp.
#include "AppOptions.h"
#include "DataDir.h"
#include "DataDirLock.h"
#include "DisplayCheck.h"
#include "JavaSide.h"
#include "WindowLog.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/SdlSoundPlayer.h"
#include "platform/sdl/SdlUrlOpener.h"
#include "platform/sdl/WavSoundRenderer.h"
#include "root/Backends.h"
#include "root/JavaStartup.h"
#include "root/ThisPlatform.h"

std::optional<int> RefusedToStart(const AppOptions& options) {
    if (const auto refused = RefusedForNoDisplay(options))
        return refused;
    return RefusedDataFolder(DataFolderOf(options), options);
}

void StartLog(const AppOptions& options) {
    // Printing the schedule opens no window, and its output is all the terminal should show.
    if (!options.headless && !options.printNotifications)
        SendWindowLogToFile(DefaultLogFile(), options.verbose ? TerminalLines::All
                                                              : TerminalLines::WarningsAndErrors);
}

void ChoosePlatformBackends(const AppOptions& options, BackendOptions& backends) {
    backends.bridge = !options.bridge.empty() ? options.bridge
                      : options.headless      ? "editor"
                                              : "demo";
    if (!options.headless)
        backends.urlOpener = std::make_unique<platform::SdlUrlOpener>();
}

std::unique_ptr<platform::SoundPlayer> OpenSoundOutput(platform::Engine& engine,
                                                       const std::filesystem::path& audioOut) {
    if (audioOut.empty())
        return platform::OpenSoundPlayer();
    auto renderer = platform::WavSoundRenderer::Open(audioOut, engine.GetClock());
    if (!renderer) {
        platform::EngineLog::Error("--audio-out: " + renderer.Error() + "; the sounds are played");
        return platform::OpenSoundPlayer();
    }
    engine.AddFrameSystem(*renderer.Value());
    return std::move(renderer.Value());
}

bool RunOutlivesItsStart() {
    return false;
}

platform::Result<std::unique_ptr<JavaSide>> ConnectJavaSide(platform::Engine& engine,
                                                            const AppOptions& options,
                                                            BackendOptions& backends) {
    using Connected = platform::Result<std::unique_ptr<JavaSide>>;
    if (options.bridge != "java")
        return Connected::Ok(nullptr);
    auto connected = ConnectJavaLayer(engine, {.headless = options.headless}, backends);
    if (!connected)
        return Connected::Fail(connected.Error());
    return Connected::Ok(std::move(connected.Value()));
}
