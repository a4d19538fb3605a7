// On Android, SDL's Java glue runs the program's main as SDL_main, which this header renames it
// to there; elsewhere it changes nothing.
#include <SDL_main.h>

#include <filesystem>
#include <string>

#include "AppOptions.h"
#include "CommandLine.h"
#include "DataDir.h"
#include "OptionReader.h"
#include "ScreenSize.h"
#include "StopSignals.h"
#include "WindowLog.h"
#include "root/Runners.h"
#include "root/StartedApp.h"

namespace {

// What the options ask for: the stored schedule printed, a run on virtual time, or the window.
Runner ChooseRunner(const AppOptions& options) {
    if (options.printNotifications)
        return PrintNotifications;
    return options.headless ? RunHeadless : RunWindow;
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

// An empty --data-dir would silently mean the player's real data folder.
std::string NamesAFolder(const std::string& path) {
    return path.empty() ? "an empty path names no folder" : std::string();
}

// Every option of the command line, in the order the help lists them.
void DeclareOptions(OptionReader& reader, AppOptions& options) {
    reader.Flag("--headless", options.headless, "run without a window, on virtual time");
    reader.Text("--script", options.script, "commands to run (a file, or - for stdin)");
    reader.CheckedText("--data-dir", options.dataDir,
                       "where the player's data is kept (" + DefaultDataDir().string() + ")",
                       NamesAFolder);
    reader.Folder("--assets", options.assetsDir, "the assets folder");
    reader.Text("--lang", options.language, "the language to start in (a code, e.g. en)");
    reader.Text("--url", options.url, "the link the app was started with");
    reader.Custom("--size", "WxH", "window or screen size, WxH",
                  [&options](const std::string& value) {
                      std::string why = ParseScreenSize(value, options.width, options.height);
                      if (why.empty())
                          options.sizeGiven = true;
                      return why;
                  });
    reader.Flag("--trace-bridge", options.traceBridge, "print every bridge call");
    reader.Flag("--trace-sound", options.traceSound, "print every sound played");
    reader.Text("--audio-out", options.audioOut, "headless: mix the sounds into this WAV file");
    reader.Text("--camera", options.camera, "camera backend (synthetic)");
    reader.Choice("--sensor", options.sensor,
                  "accelerometer: synthetic (moved by the script's shake) or none; the "
                  "device's own when not given",
                  {"synthetic", "none"});
    reader.Choice("--bridge", options.bridge,
                  "bridge to the Android layer: editor (stand-alone, headless default), demo "
                  "(ads, camera; the window's default), java (the desktop Java layer over JNI) or "
                  "web (the browser's services; the browser build's default)",
                  {"editor", "demo", "android", "java", "web"});
    reader.Text("--now", options.now, "the local time the app reads, YYYY-MM-DDTHH:MM:SS");
    reader.Flag("--notifications", options.printNotifications,
                "print the stored notification schedule and exit");
    reader.Flag("--verbose", options.verbose,
                "in a window, print every log line, not only warnings and errors (the whole log "
                "is in " +
                    DefaultLogFile().string() + ")");
    reader.Text("--show", options.show, "also open this template (e.g. Views/Placeholder)");
    reader.Number("--run-seconds", options.runSeconds,
                  "without a script, how long a headless run lasts");
}

}  // namespace

int main(int argc, char** argv) {
    StopSignals::BlockInEveryThread();
    AppOptions options;
    options.assetsDir = FindAssets();
    if (const auto ended = ReadCommandLine(
            argc, argv, [&options](OptionReader& reader) { DeclareOptions(reader, options); }))
        return *ended;
    return RunApp(options, ChooseRunner(options));
}
