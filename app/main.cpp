#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "AppOptions.h"
#include "DataDir.h"
#include "ScriptRunner.h"
#include "core/Backends.h"
#include "core/FirstScene.h"
#include "notifications/NotificationSchedule.h"
#include "platform/Engine.h"
#include "platform/FileNotificationService.h"
#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/NotificationService.h"
#include "platform/SaveStore.h"

namespace {

int RunApp(const AppOptions& options) {
    platform::EngineSettings settings;
    settings.screenWidth = options.width;
    settings.screenHeight = options.height;
    settings.assetsRoot = options.assetsDir;
    platform::Engine engine(settings);
    BackendOptions backends;
    backends.dataDir =
        options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir);
    backends.language = options.language;
    if (!options.now.empty()) {
        auto now = platform::LocalTime::Parse(options.now);
        if (!now) {
            std::fprintf(stderr, "gunsim: --now %s: %s\n", options.now.c_str(),
                         now.Error().c_str());
            return 2;
        }
        backends.localClock = std::make_unique<platform::FixedLocalClock>(now.Value());
    }
    RegisterBackends(engine, std::move(backends));
    if (options.printNotifications) {
        platform::SetLogToStdout(false);
        PrintNotificationSchedule(
            std::cout, dynamic_cast<platform::FileNotificationService&>(
                           engine.GetBackends().Resolve<platform::NotificationService>()));
        return 0;
    }

    // The runner listens from the start, so an expect sees the start-up lines too.
    ScriptRunner runner(engine);
    CreateFirstScene(engine);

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

}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    options.assetsDir = GUNSIM_DEFAULT_ASSETS;
    CLI::App cli{"gunsim: a gun sound simulator"};
    cli.set_version_flag("--version", "gunsim " GUNSIM_VERSION);
    cli.add_flag("--headless", options.headless, "run without a window, on virtual time");
    cli.add_option("--script", options.script, "commands to run (a file, or - for stdin)");
    cli.add_option("--data-dir", options.dataDir, "where the player's data is kept");
    cli.add_option("--assets", options.assetsDir, "the assets folder")
        ->check(CLI::ExistingDirectory);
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
    cli.add_option("--bridge", options.bridge, "bridge to the Android layer (editor, demo)");
    cli.add_option("--now", options.now, "the local time the app reads, YYYY-MM-DDTHH:MM:SS");
    cli.add_flag("--notifications", options.printNotifications,
                 "print the stored notification schedule and exit");
    cli.add_option("--run-seconds", options.runSeconds,
                   "without a script, how long a headless run lasts");
    CLI11_PARSE(cli, argc, argv);
    return RunApp(options);
}
