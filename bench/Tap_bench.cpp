// What a tap costs as the scene grows: a button on a canvas, with N live objects besides it, half
// of them effects drawn over the button that let the finger through (images that are no raycast
// target), half world sprites. The kept hit lists against the walk of the whole scene a press
// used to make three times, measured in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/Canvas.h"
#include "platform/render/CanvasScene.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/ui/UIButton.h"

namespace {

using namespace platform;

constexpr Vec2 kButtonOnScreen{540, 960};

struct Scene {
    std::unique_ptr<Engine> engine;
    int64_t clicks = 0;

    explicit Scene(int64_t liveObjects) {
        engine =
            std::make_unique<Engine>(EngineSettings{.screenWidth = 1080, .screenHeight = 1920});
        GameObject& canvas = engine->CreateObject("Canvas", nullptr, TransformKind::Rect);
        canvas.AddComponent<Canvas>();
        GameObject& button = engine->CreateObject("button", &canvas, TransformKind::Rect);
        button.GetRectTransform()->sizeDelta = {400, 200};
        button.AddComponent<Image>();
        button.AddComponent<UIButton>().AddClick([this] { ++clicks; });
        GameObject& effects = engine->CreateObject("effects", &canvas, TransformKind::Rect);
        GameObject& world = engine->CreateObject("world");
        for (int64_t i = 0; i < liveObjects; ++i) {
            const std::string name = "live" + std::to_string(i);
            if (i % 2 == 0) {
                GameObject& flash = engine->CreateObject(name, &effects, TransformKind::Rect);
                flash.AddComponent<Image>().SetRaycastTarget(false);
            } else {
                engine->CreateObject(name, &world).AddComponent<SpriteRenderer>();
            }
        }
        engine->Tick(1.0 / 60);
    }
};

void Report(benchmark::State& state, int64_t clicks) {
    state.counters["clicks_per_op"] =
        benchmark::Counter(static_cast<double>(clicks), benchmark::Counter::kAvgIterations);
}

void BM_Tap(benchmark::State& state) {
    Scene scene(state.range(0));
    PointerDispatcher& pointer = PointerDispatcher::Of(*scene.engine);
    for (auto _ : state) {
        pointer.Handle(PointerPhase::Down, kButtonOnScreen);
        pointer.Handle(PointerPhase::Up, kButtonOnScreen);
    }
    Report(state, scene.clicks);
}
BENCHMARK(BM_Tap)->Arg(40)->Arg(200)->Arg(1500);

// The same hits found by walking the scene, as every press and release did before: three walks a
// tap.
void BM_TapByWalkingTheScene(benchmark::State& state) {
    Scene scene(state.range(0));
    CanvasScene walk;
    int64_t hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            walk.Collect(*scene.engine);
            hits += walk.HitTest(kButtonOnScreen) ? 1 : 0;
        }
    }
    Report(state, hits / 3);
}
BENCHMARK(BM_TapByWalkingTheScene)->Arg(40)->Arg(200)->Arg(1500);

}  // namespace
