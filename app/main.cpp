#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "AppOptions.h"
#include "DataDir.h"
#include "ScriptRunner.h"
#include "platform/assets/Templates.h"
#include "platform/base/Log.h"
#include "platform/desktop/FileNotificationService.h"
#include "platform/engine/Engine.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/SdlHeadless.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlUrlOpener.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/storage/SaveStore.h"
#include "platform/time/LocalClock.h"
#include "root/Backends.h"
#include "root/FirstScene.h"
#include "root/FrameLoop.h"
#include "root/NotificationSchedule.h"

namespace {

// Opens a template on top of whatever the app shows, to look at a screen by itself.
void ShowTemplate(platform::Engine& engine, const std::string& path) {
    if (path.empty())
        return;
    auto made = engine.GetTemplates().Instantiate(path, nullptr);
    if (!made)
        platform::EngineLog::Error("--show " + path + ": " + made.Error());
}

// The window on real time until it is closed.
int RunWindow(platform::Engine& engine, const AppOptions& options) {
    auto library = platform::SdlLibrary::Init(platform::SdlVideo::Window);
    if (!library) {
        std::fprintf(stderr, "gunsim: %s\n", library.Error().c_str());
        return 2;
    }
    auto window =
        platform::SdlWindow::Create("gunsim", options.width, options.height, engine.GetResources());
    if (!window) {
        std::fprintf(stderr, "gunsim: %s\n", window.Error().c_str());
        return 2;
    }
    platform::SceneRenderer drawing(engine, window.Value()->GetRenderer(),
                                    platform::FrameDrawing::WhenChanged);
    platform::SdlInput input(engine, *window.Value());
    CreateFirstScene(engine);
    ShowTemplate(engine, options.show);
    RunFrames(engine, *window.Value(), input, drawing);
    return 0;
}

int RunApp(const AppOptions& options) {
    // A headless run never reaches for the sound card; SDL's dummy device paces like one.
    if (options.headless)
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::RealClock realClock;
    platform::EngineSettings settings;
    if (!options.headless)
        settings.clock = &realClock;
    settings.screenWidth = options.width;
    settings.screenHeight = options.height;
    settings.assetsRoot = options.assetsDir;
    platform::Engine engine(settings);
    BackendOptions backends;
    backends.dataDir =
        options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir);
    backends.language = options.language;
    backends.url = options.url;
    backends.bridge = options.bridge;
    backends.traceBridge = options.traceBridge;
    backends.camera = options.camera;
    if (!options.headless)
        backends.urlOpener = std::make_unique<platform::SdlUrlOpener>();
    if (!options.now.empty()) {
        auto now = platform::LocalTime::Parse(options.now);
        if (!now) {
            std::fprintf(stderr, "gunsim: --now %s: %s\n", options.now.c_str(),
                         now.Error().c_str());
            return 2;
        }
        backends.localClock = std::make_unique<platform::FixedLocalClock>(now.Value());
    }
    const RegisteredBackends registered = RegisterBackends(engine, std::move(backends));
    if (options.printNotifications) {
        platform::SetLogToStdout(false);
        PrintNotificationSchedule(std::cout, registered.notifications);
        return 0;
    }

    if (!options.headless) {
        const int code = RunWindow(engine, options);
        engine.GetBackends().Resolve<platform::SaveStore>().Flush();
        return code;
    }

    // The runner listens from the start, so an expect sees the start-up lines too.
    ScriptRunner runner(engine);
    // Headless frames are drawn only when a screenshot asks for one, so waits cost no drawing.
    auto library = platform::SdlLibrary::Init(platform::SdlVideo::None);
    std::unique_ptr<platform::SdlHeadless> surface;
    std::unique_ptr<platform::SceneRenderer> drawing;
    if (library) {
        auto made =
            platform::SdlHeadless::Create(options.width, options.height, engine.GetResources());
        if (made) {
            surface = std::move(made.Value());
            drawing = std::make_unique<platform::SceneRenderer>(engine, surface->GetRenderer(),
                                                                platform::FrameDrawing::OnDemand);
            runner.SetSceneRenderer(drawing.get());
        } else {
            platform::EngineLog::Error("headless drawing: " + made.Error());
        }
    } else {
        platform::EngineLog::Error("headless drawing: " + library.Error());
    }
    CreateFirstScene(engine);
    ShowTemplate(engine, options.show);

    int code = 0;
    if (!options.script.empty()) {
        if (options.script == "-") {
            code = runner.Run(std::cin);
        } else {
            std::ifstream file(options.script);
            if (!file) {
                std::fprintf(stderr, "gunsim: cannot read script %s\n", options.script.c_str());
                return 2;
            }
            code = runner.Run(file);
        }
    } else {
        std::istringstream boot("wait " + std::to_string(options.runSeconds));
        code = runner.Run(boot);
    }
    engine.GetBackends().Resolve<platform::SaveStore>().Flush();
    return code;
}

// The assets an installed program carries (bin/../share/gunsim/assets), else those of the source
// tree it was built from; --assets overrides both.
std::string FindAssets() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path installed =
            executable.parent_path().parent_path() / "share" / "gunsim" / "assets";
        if (std::filesystem::is_directory(installed, error))
            return installed.string();
    }
    return GUNSIM_DEFAULT_ASSETS;
}

constexpr const char* kHelpFooter =
    R"(Controls: the mouse (or a finger) is the finger; Escape or Backspace is the phone's back button.

Examples:
  gunsim                            open the window with the stand-alone bridge
  gunsim --bridge demo              try rewarded videos, interstitials and the camera dialog
  gunsim --headless --script FILE   run a script of commands on virtual time)";

}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    options.assetsDir = FindAssets();
    CLI::App cli{"gunsim: a gun sound simulator", "gunsim"};
    cli.footer(kHelpFooter);
    cli.set_version_flag("--version", "gunsim " GUNSIM_VERSION);
    cli.add_flag("--headless", options.headless, "run without a window, on virtual time");
    cli.add_option("--script", options.script, "commands to run (a file, or - for stdin)");
    cli.add_option("--data-dir", options.dataDir,
                   "where the player's data is kept (" + DefaultDataDir().string() + ")");
    cli.add_option("--assets", options.assetsDir, "the assets folder")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    cli.add_option("--lang", options.language, "the language to start in (a code, e.g. en)");
    cli.add_option("--url", options.url, "the link the app was started with");
    cli.add_option(
           "--size",
           [&options](const CLI::results_t& r) {
               return std::sscanf(r[0].c_str(), "%dx%d", &options.width, &options.height) == 2 &&
                      options.width > 0 && options.height > 0;
           },
           "window or screen size, WxH")
        ->type_name("WxH");
    cli.add_flag("--trace-bridge", options.traceBridge, "print every bridge call");
    cli.add_option("--camera", options.camera, "camera backend (synthetic)");
    cli.add_option("--bridge", options.bridge,
                   "bridge to the Android layer: editor (stand-alone) or demo (ads, camera)")
        ->check(CLI::IsMember({"editor", "demo", "android"}));
    cli.add_option("--now", options.now, "the local time the app reads, YYYY-MM-DDTHH:MM:SS");
    cli.add_flag("--notifications", options.printNotifications,
                 "print the stored notification schedule and exit");
    cli.add_option("--show", options.show, "also open this template (e.g. Views/Placeholder)");
    cli.add_option("--run-seconds", options.runSeconds,
                   "without a script, how long a headless run lasts");
    CLI11_PARSE(cli, argc, argv);
    return RunApp(options);
}
