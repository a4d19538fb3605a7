// A frame of the app with the common message popup open over the gun grid, headless at
// 540 x 960: the scene's update and the software-rendered drawing apart.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/Backends.h"
#include "core/FirstScene.h"
#include "core/GameConstants.h"
#include "platform/Engine.h"
#include "platform/IMessageHub.h"
#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/NullSoundPlayer.h"
#include "platform/SaveStore.h"
#include "platform/SceneRenderer.h"
#include "platform/UIPopup.h"
#include "platform/UIView.h"
#include "platform/sdl/SdlHeadless.h"
#include "platform/sdl/SdlLibrary.h"
#include "popups/CommonMessagePopup.h"
#include "popups/KeepCurrent.h"
#include "popups/PopupStacks.h"
#include "views/SimpleViewController.h"

namespace {

using namespace platform;

struct PopupScreen {
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "gunsim-popup-bench";
    std::unique_ptr<SdlLibrary> library;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<SdlHeadless> surface;
    std::unique_ptr<SceneRenderer> drawing;

    explicit PopupScreen(bool withPopup = true) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SetLogToStdout(false);
        std::filesystem::remove_all(dataDir);
        library = std::move(SdlLibrary::Init(SdlVideo::None).Value());
        engine = std::make_unique<Engine>(EngineSettings{
            .screenWidth = 540, .screenHeight = 960, .assetsRoot = GUNSIM_ASSETS_DIR});
        BackendOptions options;
        options.dataDir = dataDir;
        options.localClock =
            std::make_unique<FixedLocalClock>(LocalTime::Parse("2026-12-23T20:00:00").Value());
        options.soundPlayer = std::make_unique<NullSoundPlayer>();
        RegisterBackends(*engine, std::move(options));
        surface = std::move(SdlHeadless::Create(540, 960, engine->GetResources()).Value());
        drawing = std::make_unique<SceneRenderer>(*engine, surface->GetRenderer(),
                                                  FrameDrawing::OnDemand);
        CreateFirstScene(*engine);
        Frames(60);
        auto& views = engine->GetServices().Resolve<SimpleViewController>();
        views.OpenView(GameConstants::SELECT_GUN_VIEW_NAME);
        views.GetView(GameConstants::SELECT_MODE_VIEW_NAME)->Hide(Transition::Instant);
        Frames(60);
        if (!withPopup)
            return;
        UIPopup* popup = UIPopup::GetPopup(*engine, GameConstants::COMMON_POPUP_NAME);
        PopupStacks::AddPopupToStack(*popup, KeepCurrent(), PopupStacks::POPUP_SORTING_ORDER,
                                     PopupStacks::NONE_CATEGORY);
        Frames(60);
        drawing->DrawFrame();
    }

    ~PopupScreen() {
        engine->GetServices().Resolve<IMessageHub>().Flush();
        engine->GetBackends().Resolve<SaveStore>().Flush();
        engine.reset();
        std::filesystem::remove_all(dataDir);
        SetLogToStdout(true);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine->Tick(1.0 / 60);
    }
};

void BM_PopupFrameUpdate(benchmark::State& state) {
    PopupScreen screen;
    for (auto _ : state)
        screen.engine->Tick(1.0 / 60);
}
BENCHMARK(BM_PopupFrameUpdate);

void BM_PopupFrameDraw(benchmark::State& state) {
    PopupScreen screen;
    for (auto _ : state)
        screen.drawing->DrawFrame();
}
BENCHMARK(BM_PopupFrameDraw);

// The same screen without the popup, to tell the popup's share of the drawing.
void BM_PopupFrameDrawScreenOnly(benchmark::State& state) {
    PopupScreen screen(false);
    for (auto _ : state)
        screen.drawing->DrawFrame();
}
BENCHMARK(BM_PopupFrameDrawScreenOnly);

}  // namespace
