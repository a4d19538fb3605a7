// The gun grid while the finger flings it: a list of 40 entries (38 guns and the two
// advertisement tiles, 20 rows) scrolled 30 reference pixels a frame from end to end, on the
// whole app headless, without drawing and drawn by the software renderer. Rows that scroll in
// are bound to recycled cells; the report counts what a frame allocates once every cell has been
// made.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "FrameTimes.h"
#include "core/GameConstants.h"
#include "data/GameDataController.h"
#include "platform/audio/NullSoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/SdlHeadless.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/storage/SaveStore.h"
#include "platform/ui/ListView.h"
#include "platform/ui/UIView.h"
#include "root/Backends.h"
#include "root/FirstScene.h"
#include "views/SelectGunViewController.h"
#include "views/SimpleViewController.h"

namespace {

constexpr double kFrame = 1.0 / 60;

struct GridApp {
    std::filesystem::path dataDir;
    std::unique_ptr<platform::Engine> engine;
    SelectGunViewController* grid = nullptr;
    platform::ListView* list = nullptr;

    GridApp() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "gunsim-grid-bench-XXXXXX").string();
        dataDir = mkdtemp(pattern.data());
        engine = std::make_unique<platform::Engine>(
            platform::EngineSettings{.assetsRoot = GUNSIM_ASSETS_DIR});
        BackendOptions options;
        options.dataDir = dataDir;
        options.soundPlayer = std::make_unique<platform::NullSoundPlayer>();
        RegisterBackends(*engine, std::move(options));
        CreateFirstScene(*engine);
        // The root sets the log switches as it comes alive; a frame's log lines would be
        // measured too.
        platform::Log::SetSwitches(false, false, true);
        Run(6.5);  // the loading view makes the views and opens the mode view
        auto& views = engine->GetServices().Resolve<SimpleViewController>();
        platform::UIView* gridView = views.GetView(GameConstants::SELECT_GUN_VIEW_NAME);
        grid = gridView->GetComponent<SelectGunViewController>();
        list = grid->scroller;
        const auto& catalogue =
            engine->GetServices().Resolve<GameDataController>().GetGunByType(GunType::SPECIAL);
        std::vector<const GunConfig*> guns(catalogue.begin(), catalogue.end());
        guns.insert(guns.end(), catalogue.begin(), catalogue.end());
        grid->SetGuns(guns);
        views.GetView(GameConstants::SELECT_MODE_VIEW_NAME)->Hide(platform::Transition::Instant);
        gridView->Show();
        Run(1);
    }

    ~GridApp() {
        engine->GetBackends().Resolve<platform::SaveStore>().Flush();
        engine.reset();
        std::filesystem::remove_all(dataDir);
    }

    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame)
            engine->Tick(kFrame);
    }

    // One frame of the fling, turning at either end.
    void Step(float& position, float& speed) {
        position += speed;
        if (position >= list->ScrollableHeight() || position <= 0)
            speed = -speed;
        list->SetScrollPosition(position);
        engine->Tick(kFrame);
    }
};

void BM_GridFlingFrame(benchmark::State& state) {
    GridApp app;
    float position = 0, speed = 30;
    // Two passes there and back make every cell the list needs and every house ad's texture.
    const int pass = static_cast<int>(app.list->ScrollableHeight() / speed) + 1;
    for (int i = 0; i < 4 * pass; ++i)
        app.Step(position, speed);
    const size_t cells = app.list->CellCount();
    const size_t before = AllocationCount();
    for (auto _ : state)
        app.Step(position, speed);
    ReportAllocations(state, before);
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["cells_made_while_timed"] = static_cast<double>(app.list->CellCount() - cells);
}
BENCHMARK(BM_GridFlingFrame)->Unit(benchmark::kMicrosecond);

// Ten seconds of the fling, every frame updated and drawn at 540 x 960 by the software renderer:
// the spread of the frames' times beside the floor's.
void BM_GridDrawnFlingFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto library = platform::SdlLibrary::Init(platform::SdlVideo::None);
    GridApp app;
    app.engine->SetScreenSize(540, 960);
    auto surface = platform::SdlHeadless::Create(540, 960, app.engine->GetResources());
    FrameTimes times(540, 960, static_cast<size_t>(state.max_iterations));
    if (!library || !surface || !times.Ready()) {
        state.SkipWithError("no SDL surface");
        return;
    }
    platform::SceneRenderer drawing(*app.engine, surface.Value()->GetRenderer(),
                                    platform::FrameDrawing::OnDemand);
    float position = 0, speed = 30;
    // Two passes there and back, drawn, make every cell and every picture the fling shows.
    const int pass = static_cast<int>(app.list->ScrollableHeight() / speed) + 1;
    for (int i = 0; i < 4 * pass; ++i) {
        app.Step(position, speed);
        drawing.DrawFrame();
    }
    const size_t before = AllocationCount();
    for (auto _ : state) {
        const FrameTimes::Start start = FrameTimes::Now();
        app.Step(position, speed);
        drawing.DrawFrame();
        times.Add(start);
    }
    ReportAllocations(state, before);
    times.Report(state);
}
BENCHMARK(BM_GridDrawnFlingFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

// A slow drag inside one row's height: the same frame without any row scrolling in.
void BM_GridDragWithinRowFrame(benchmark::State& state) {
    GridApp app;
    float position = app.list->ScrollableHeight() / 2, speed = 2;
    const float low = position, high = position + 100;
    for (int i = 0; i < 200; ++i)
        app.Step(position, speed);
    const size_t before = AllocationCount();
    for (auto _ : state) {
        if (position + speed > high || position + speed < low)
            speed = -speed;
        app.Step(position, speed);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_GridDragWithinRowFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
