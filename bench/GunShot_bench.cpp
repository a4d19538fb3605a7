// The gun screen under fire, in a whole app on virtual time with no window: one shot from the
// finger's press to the sound player's play call, a second of full-automatic fire, the
// allocations of a shot once the pools are warm (in each fire mode), and one frame of the screen
// while it fires, bare and drawn by the software renderer.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "AllocationCounter.h"
#include "FrameTimes.h"
#include "core/GameConstants.h"
#include "data/GameDataController.h"
#include "data/GunConfig.h"
#include "gun/GunViewController.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/messaging/IMessageHub.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/SdlHeadless.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/storage/SaveStore.h"
#include "platform/time/LocalClock.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/ui/UIView.h"
#include "root/Backends.h"
#include "root/FirstScene.h"
#include "views/SimpleViewController.h"

namespace {

using Clock = std::chrono::steady_clock;

// Where the spent cases' landing sounds lie.
constexpr std::string_view kLandingFolder = "Sounds/Casings/";

// Whether the gun throws out its spent cases as the catalogue says, or none, as before it had
// them.
enum class Cases { None, AsCatalogued };

// A sound device that notes when it was last asked to play and otherwise does nothing.
class StampingSoundPlayer final : public platform::SoundPlayer {
public:
    void Preload(const platform::AudioClip&) override {}
    bool IsLoaded(const platform::AudioClip&) const override { return true; }
    void StopAll() override {}
    void StopPending(const platform::AudioClip&, platform::StartIn) override {}
    void SetMute(bool muted) override { _muted = muted; }
    bool IsMuted() const override { return _muted; }
    void SetVolume(float) override {}
    float Volume() const override { return 1; }

    Clock::time_point lastPlay;
    int64_t plays = 0;
    // The plays of the spent cases' landings, which are no shots.
    int64_t landings = 0;

protected:
    void PlayClip(const platform::AudioClip& clip, float, platform::StartIn) override {
        lastPlay = Clock::now();
        if (clip.path.starts_with(kLandingFolder))
            ++landings;
        else
            ++plays;
    }

private:
    bool _muted = false;
};

// A gun loaded as the catalogue has it.
constexpr int32_t kCataloguedMagazine = 0;

// The app with its gun screen open on one gun that does not run dry while measured.
struct GunScreen {
    std::filesystem::path dataDir;
    std::unique_ptr<platform::Engine> engine;
    StampingSoundPlayer* sound = nullptr;
    GunConfig gun;
    GunViewController* screen = nullptr;

    explicit GunScreen(int32_t gunId, FireMode mode = FireMode::Auto, int32_t magazine = 1 << 30,
                       Cases cases = Cases::AsCatalogued) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dataDir = std::filesystem::temp_directory_path() /
                  ("gunsim-bench-" + std::to_string(::getpid()) + "-" + std::to_string(gunId));
        std::filesystem::remove_all(dataDir);
        engine = std::make_unique<platform::Engine>(
            platform::EngineSettings{.assetsRoot = GUNSIM_ASSETS_DIR});
        BackendOptions backends;
        backends.dataDir = dataDir;
        backends.localClock = std::make_unique<platform::FixedLocalClock>(
            platform::LocalTime::Parse("2026-12-23T20:00:00").Value());
        auto player = std::make_unique<StampingSoundPlayer>();
        sound = player.get();
        backends.soundPlayer = std::move(player);
        RegisterBackends(*engine, std::move(backends));
        CreateFirstScene(*engine);
        // The loading flow creates the views on its way and ends on the mode view; ten seconds is
        // far more than it takes. The gun screen then replaces the mode view, as the app's own
        // way there (through the grid) does, so neither the loading screen nor the mode view's
        // animation is drawn under the gun.
        auto& views = engine->GetServices().Resolve<SimpleViewController>();
        for (int i = 0; i < 600 && views.CurrentViewName() != GameConstants::SELECT_MODE_VIEW_NAME;
             ++i)
            Frames(1);
        if (platform::UIView* modes = views.GetView(GameConstants::SELECT_MODE_VIEW_NAME))
            modes->Hide(platform::Transition::Instant);
        // The log lines of vibration and torch stand for the Java calls of the phone.
        platform::Log::SetSwitches(false, false, false);
        auto& services = engine->GetServices();
        gun = *services.Resolve<GameDataController>().FindGun(gunId);
        if (magazine != kCataloguedMagazine)
            gun.enegy = magazine;
        if (cases == Cases::None)
            gun.casing = {};
        services.Resolve<GameDataController>().OnFireModeChange(gunId, mode);
        screen = views.GetView(GameConstants::GUN_VIEW_NAME)->GetComponent<GunViewController>();
        screen->Init(gun);
        views.OpenView(GameConstants::GUN_VIEW_NAME);
        Frames(40);
        // The saves of the set-up (the gun used, its fire mode) run on worker threads; they are
        // done before any measurement, so that their allocations are not counted as a shot's.
        services.Resolve<platform::IMessageHub>().Flush();
        engine->GetBackends().Resolve<platform::SaveStore>().Flush();
    }

    ~GunScreen() {
        engine->GetBackends().Resolve<platform::SaveStore>().Flush();
        engine.reset();
        std::filesystem::remove_all(dataDir);
        platform::Log::SetSwitches(true, true, true);
    }

    void Frames(int count, double dt = 1.0 / 60) {
        for (int i = 0; i < count; ++i)
            engine->Tick(dt);
    }
    void Pointer(platform::PointerPhase phase) {
        platform::PointerDispatcher::Of(*engine).Handle(phase, {540, 960});
    }
    // A tap, then one 20 Hz tick so the effects age and go back to their pools.
    void TapAndTick() {
        Pointer(platform::PointerPhase::Down);
        Pointer(platform::PointerPhase::Up);
        Frames(1, 0.05);
    }
};

constexpr int32_t kPistol = 10;
constexpr int32_t kMinigun = 28;  // 50 shots a second
constexpr int32_t kRifle = 22;    // 10 shots a second, every fire mode

void BM_ShotPressToPlay(benchmark::State& state) {
    GunScreen app(kPistol);
    for (int i = 0; i < 50; ++i)
        app.TapAndTick();
    const size_t before = AllocationCount();
    for (auto _ : state) {
        const auto pressed = Clock::now();
        app.Pointer(platform::PointerPhase::Down);
        state.SetIterationTime(
            std::chrono::duration<double>(app.sound->lastPlay - pressed).count());
        app.Pointer(platform::PointerPhase::Up);
        app.Frames(1, 0.05);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_ShotPressToPlay)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A press, its release and a tick, the pools warm: the allocations counted are the shot's.
void BM_WarmShotAllocations(benchmark::State& state) {
    GunScreen app(kPistol);
    for (int i = 0; i < 50; ++i)
        app.TapAndTick();
    const size_t before = AllocationCount();
    const int64_t plays = app.sound->plays;
    for (auto _ : state)
        app.TapAndTick();
    ReportAllocations(state, before);
    state.counters["shots_per_op"] = benchmark::Counter(
        static_cast<double>(app.sound->plays - plays), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WarmShotAllocations)->Unit(benchmark::kMicrosecond);

// The gun's own shot with warm pools, without the finger's way through the view framework.
void BM_WarmFireAllocations(benchmark::State& state) {
    GunScreen app(kPistol);
    for (int i = 0; i < 50; ++i)
        app.TapAndTick();
    GunController& gun = *app.screen->CurrentGun();
    const size_t before = AllocationCount();
    for (auto _ : state) {
        gun.OnTapUp();
        gun.Fire();
        app.Frames(1, 0.05);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_WarmFireAllocations)->Unit(benchmark::kMicrosecond);

// A press and its release in each fire mode, then ticks until a burst would be over, the pools
// warm: the shots the mode makes of one press, and their allocations (none).
void BM_WarmPressAllocationsByMode(benchmark::State& state) {
    const auto mode = static_cast<FireMode>(state.range(0));
    GunScreen app(kRifle, mode);
    const auto press = [&app] {
        app.Pointer(platform::PointerPhase::Down);
        app.Pointer(platform::PointerPhase::Up);
        app.Frames(8, 0.05);
    };
    for (int i = 0; i < 50; ++i)
        press();
    const size_t before = AllocationCount();
    const int64_t plays = app.sound->plays;
    for (auto _ : state)
        press();
    ReportAllocations(state, before);
    state.SetLabel(std::string(FireModeName(mode)));
    state.counters["shots_per_op"] = benchmark::Counter(
        static_cast<double>(app.sound->plays - plays), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WarmPressAllocationsByMode)
    ->Arg(static_cast<int>(FireMode::Auto))
    ->Arg(static_cast<int>(FireMode::Semi))
    ->Arg(static_cast<int>(FireMode::Burst))
    ->Unit(benchmark::kMicrosecond);

// Sixty frames with the finger held on a 50-shots-a-second gun.
void BM_FullAutoSecond(benchmark::State& state) {
    GunScreen app(kMinigun);
    app.Pointer(platform::PointerPhase::Down);
    app.Frames(120);
    const size_t before = AllocationCount();
    const int64_t plays = app.sound->plays;
    for (auto _ : state)
        app.Frames(60);
    ReportAllocations(state, before);
    state.counters["shots_per_op"] = benchmark::Counter(
        static_cast<double>(app.sound->plays - plays), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FullAutoSecond)->Unit(benchmark::kMillisecond);

// One frame of the gun screen's update (no drawing) while it fires at full rate.
void BM_GunScreenFrameFullAuto(benchmark::State& state) {
    GunScreen app(kMinigun);
    app.Pointer(platform::PointerPhase::Down);
    app.Frames(120);
    const size_t before = AllocationCount();
    for (auto _ : state)
        app.Frames(1);
    ReportAllocations(state, before);
}
BENCHMARK(BM_GunScreenFrameFullAuto)->Unit(benchmark::kMicrosecond);

// The minigun held for twelve and a half seconds, every frame updated and drawn at 540 x 960 by
// the software renderer: two and a half seconds to warm up, then ten seconds (600 frames)
// measured, for the spread of the frames' times beside the floor's, and whether the last second
// costs more than the first as the effects pile up. Run without spent cases, as the screen was
// before them, and as the catalogue has it: a rifle case thrown out at every shot, up to the
// ejector's fixed number in flight and on the floor.
void BM_GunScreenDrawnFrameFullAuto(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto library = platform::SdlLibrary::Init(platform::SdlVideo::None);
    // The minigun's own 1,500 rounds: the 625 shots of the twelve and a half seconds below take
    // the counter far below the numbers prepared when the gun was set up.
    const auto cases = static_cast<Cases>(state.range(0));
    state.SetLabel(cases == Cases::None ? "no cases" : "cases");
    GunScreen app(kMinigun, FireMode::Auto, kCataloguedMagazine, cases);
    app.engine->SetScreenSize(540, 960);
    auto surface = platform::SdlHeadless::Create(540, 960, app.engine->GetResources());
    FrameTimes times(540, 960, static_cast<size_t>(state.max_iterations));
    if (!library || !surface || !times.Ready()) {
        state.SkipWithError("no SDL surface");
        return;
    }
    platform::SceneRenderer drawing(*app.engine, surface.Value()->GetRenderer(),
                                    platform::FrameDrawing::OnDemand);
    app.Pointer(platform::PointerPhase::Down);
    // A picture is baked on the second frame in a row that draws it alike, and a text not drawn
    // for two seconds leaves the caches, whose entries then hold the next texts: two and a half
    // seconds of fire before the measured frames make the screen's pictures and fill the caches,
    // as the first seconds of fire in the app do.
    for (int i = 0; i < 150; ++i) {
        app.Frames(1);
        drawing.DrawFrame();
    }
    // The heap in use once the screen is drawn steadily: the renderer's caches with it.
    state.counters["heap_kb"] = static_cast<double>(mallinfo2().uordblks) / 1024;
    const int64_t playsBefore = app.sound->plays;
    const int64_t landingsBefore = app.sound->landings;
    const size_t before = AllocationCount();
    const size_t mallocsBefore = MallocCount();
    for (auto _ : state) {
        const FrameTimes::Start start = FrameTimes::Now();
        app.Frames(1);
        drawing.DrawFrame();
        times.Add(start);
    }
    // The C allocator's count first: reporting a counter takes blocks of its own.
    ReportMallocs(state, mallocsBefore);
    ReportAllocations(state, before);
    state.counters["shots_per_frame"] = benchmark::Counter(
        static_cast<double>(app.sound->plays - playsBefore), benchmark::Counter::kAvgIterations);
    state.counters["landings_per_frame"] =
        benchmark::Counter(static_cast<double>(app.sound->landings - landingsBefore),
                           benchmark::Counter::kAvgIterations);
    times.Report(state);
    state.counters["last_to_first_second"] = times.LastToFirstSecond();
}
BENCHMARK(BM_GunScreenDrawnFrameFullAuto)
    ->Arg(static_cast<int>(Cases::None))
    ->Arg(static_cast<int>(Cases::AsCatalogued))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

}  // namespace
