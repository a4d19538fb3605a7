#include "root/StartedApp.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "DataDir.h"
#include "JavaSide.h"
#include "StopSignals.h"
#include "platform/audio/NullSoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/SystemLocales.h"
#include "platform/storage/SaveStore.h"
#include "platform/time/LocalClock.h"
#include "root/Backends.h"
#include "root/ThisPlatform.h"

namespace {

// What every platform asks of the backends the same way.
BackendOptions CommonBackends(const AppOptions& options) {
    BackendOptions backends;
    backends.dataDir = DataFolderOf(options);
    backends.language = options.language;
    if (!options.headless)
        backends.systemLocales = platform::SystemLocales();
    backends.url = options.url;
    backends.traceBridge = options.traceBridge;
    backends.traceSound = options.traceSound;
    backends.audioOut = options.audioOut;
    backends.camera = options.camera;
    backends.sensor = options.sensor;
    return backends;
}

// What a run is made of, on the heap, declared in the order it is made, so that it is let go of
// newest first: the Java layer lets go of the engine before the engine goes.
struct RunParts {
    explicit RunParts(const AppOptions& given) : options(given) {}

    const AppOptions options;
    platform::RealClock realClock;
    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<JavaSide> javaSide;
    std::unique_ptr<RegisteredBackends> registered;
    std::unique_ptr<StopSignals> stop;
    std::unique_ptr<StartedApp> started;
};

}  // namespace

int RunApp(const AppOptions& given, Runner run) {
    if (const auto refused = RefusedToStart(given))
        return *refused;
    StartLog(given);
    // A headless run never reaches for the sound card; SDL's dummy device paces like one.
    if (given.headless)
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto parts = std::make_unique<RunParts>(given);
    const AppOptions& options = parts->options;
    platform::EngineSettings settings;
    if (!options.headless)
        settings.clock = &parts->realClock;
    settings.screenWidth = options.width;
    settings.screenHeight = options.height;
    settings.assetsRoot = options.assetsDir;
    parts->engine = std::make_unique<platform::Engine>(settings);
    platform::Engine& app = *parts->engine;
    BackendOptions backends = CommonBackends(options);
    ChoosePlatformBackends(options, backends);
    // Printing the schedule only reads: no sound device, and the log keeps out of the listing.
    if (options.printNotifications) {
        platform::SetLogToStdout(false);
        platform::SetLogToStderr(true);
        backends.readOnly = true;
        backends.soundPlayer = std::make_unique<platform::NullSoundPlayer>();
    }
    if (!options.now.empty()) {
        auto now = platform::LocalTime::Parse(options.now);
        if (!now) {
            std::fprintf(stderr, "gunsim: --now %s: %s\n", options.now.c_str(),
                         now.Error().c_str());
            return 2;
        }
        backends.localClock = std::make_unique<platform::FixedLocalClock>(now.Value());
    }
    auto javaSide = ConnectJavaSide(app, options, backends);
    if (!javaSide) {
        std::fprintf(stderr, "gunsim: --bridge java: %s\n", javaSide.Error().c_str());
        return 2;
    }
    parts->javaSide = std::move(javaSide.Value());
    parts->registered =
        std::make_unique<RegisteredBackends>(RegisterBackends(app, std::move(backends)));
    parts->stop = std::make_unique<StopSignals>(
        [&app] { app.GetBackends().Resolve<platform::SaveStore>().Flush(); },
        [&app] { app.Wake(); });
    parts->started = std::make_unique<StartedApp>(
        StartedApp{app, options, *parts->registered, parts->javaSide.get(), *parts->stop});
    StartedApp& started = *parts->started;
    // Where the runner hands control back to the page while the app goes on in its frames, the
    // way back unwinds this call and runs the destructors on it: the parts are the page's then.
    if (RunOutlivesItsStart())
        static_cast<void>(parts.release());
    return run(started);
}

int EndRun(StartedApp& app, int code) {
    if (app.stop.Requested())
        app.stop.Acknowledge();
    app.engine.GetBackends().Resolve<platform::SaveStore>().Flush();
    return app.stop.Finish(code);
}
