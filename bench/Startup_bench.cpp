// Start-up to the loading view's first frame on screen: the engine, the backends (save store,
// languages, house ads, ...), the first scene with the application root, its services and the
// loading view, one frame, and that frame drawn by the software renderer at 540 x 960 with
// every picture rasterised for the first time. The process's own start (loading the program
// and its libraries) comes before and is not in it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/NullSoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/SdlHeadless.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/storage/SaveStore.h"
#include "root/Backends.h"
#include "root/FirstScene.h"

namespace {

void BM_StartupToFirstLoadingFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto library = platform::SdlLibrary::Init(platform::SdlVideo::None);
    std::string pattern =
        (std::filesystem::temp_directory_path() / "gunsim-startup-bench-XXXXXX").string();
    const std::filesystem::path dataDir = mkdtemp(pattern.data());
    platform::SetLogToStdout(false);
    for (auto _ : state) {
        auto engine = std::make_unique<platform::Engine>(platform::EngineSettings{
            .screenWidth = 540, .screenHeight = 960, .assetsRoot = GUNSIM_ASSETS_DIR});
        BackendOptions options;
        options.dataDir = dataDir;
        options.soundPlayer = std::make_unique<platform::NullSoundPlayer>();
        RegisterBackends(*engine, std::move(options));
        auto surface = platform::SdlHeadless::Create(540, 960, engine->GetResources());
        platform::SceneRenderer drawing(*engine, surface.Value()->GetRenderer(),
                                        platform::FrameDrawing::OnDemand);
        CreateFirstScene(*engine);
        engine->Tick(1.0 / 60);
        drawing.DrawFrame();
        state.PauseTiming();
        engine->GetBackends().Resolve<platform::SaveStore>().Flush();
        engine.reset();
        state.ResumeTiming();
    }
    platform::SetLogToStdout(true);
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_StartupToFirstLoadingFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
