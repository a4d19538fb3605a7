// A frame of the gun grid while the finger flings it: a list of rows of 264 reference pixels, each
// with two slots of a picture, a name and a button, after a sweep that made every cell the list
// will hold. From 40 entries (20 rows) to 4,000: a frame should cost the same at any length.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "AllocationCounter.h"
#include "platform/assets/Templates.h"
#include "platform/engine/Engine.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/ui/ListView.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/ui/ViewComponents.h"

namespace {

using namespace platform;

constexpr const char* kRow = R"({
    "name": "Row", "rect": {}, "components": [{"type": "ListViewCell"}],
    "children": [
        {"name": "Slot 0", "rect": {"anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "Image"}],
         "children": [{"name": "gunVisual", "rect": {"sizeDelta": [300, 150]},
                       "components": [{"type": "Image"}]},
                      {"name": "gunName", "rect": {"anchoredPosition": [0, -100]},
                       "components": [{"type": "Text", "text": "Gun"}]},
                      {"name": "openGunViewButton", "rect": {"stretch": true},
                       "components": [{"type": "Image", "color": [0, 0, 0, 0]},
                                      {"type": "UIButton"}]}]},
        {"name": "Slot 1", "rect": {"anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "Image"}],
         "children": [{"name": "gunVisual", "rect": {"sizeDelta": [300, 150]},
                       "components": [{"type": "Image"}]},
                      {"name": "gunName", "rect": {"anchoredPosition": [0, -100]},
                       "components": [{"type": "Text", "text": "Gun"}]},
                      {"name": "openGunViewButton", "rect": {"stretch": true},
                       "components": [{"type": "Image", "color": [0, 0, 0, 0]},
                                      {"type": "UIButton"}]}]}]})";

struct Grid final : ListViewDelegate {
    nlohmann::json rowTree = nlohmann::json::parse(kRow);
    Prefab row{"Cells/Row", &rowTree};

    int32_t rows = 40;

    int32_t GetNumberOfCells(ListView&) override { return rows; }
    float GetCellViewSize(ListView&, int32_t) override { return 264; }
    ListViewCell* GetCellView(ListView& list, int32_t, int32_t) override {
        return list.GetCellView(row);
    }
};

struct FlungList {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    Grid grid;
    ListView* list = nullptr;
    Vec2 finger{0, 0};
    float step = 60;

    explicit FlungList(int32_t rows) {
        grid.rows = rows;
        RegisterViewComponents(engine->GetComponentRegistry());
        GameObject& canvas = engine->CreateObject("Canvas", nullptr, TransformKind::Rect);
        canvas.AddComponent<Canvas>();
        GameObject& view = engine->CreateObject("scroller", &canvas, TransformKind::Rect);
        view.GetRectTransform()->sizeDelta = {1080, 1600};
        view.AddComponent<Image>().color = {0, 0, 0, 0};
        list = &view.AddComponent<ListView>();
        list->SetDelegate(&grid);
        list->ReloadData(0);
        engine->Tick(1.0 / 60);
        PointerDispatcher::Of(*engine).Handle(PointerPhase::Down, Screen());
        // One sweep to the bottom and back makes every cell the list will ever hold.
        for (int i = 0; i < 400; ++i)
            Frame();
    }

    Vec2 Screen() const { return {540 + finger.x, 960 - finger.y}; }

    // The finger moves a step; at either end of the content it turns round.
    void Frame() {
        if ((step > 0 && list->ScrollPosition() >= list->ScrollableHeight()) ||
            (step < 0 && list->ScrollPosition() <= 0)) {
            step = -step;
        }
        finger.y += step;
        PointerDispatcher::Of(*engine).Handle(PointerPhase::Move, Screen());
        engine->Tick(1.0 / 60);
    }
};

void BM_ListViewFlingFrame(benchmark::State& state) {
    FlungList fling(static_cast<int32_t>(state.range(0)));
    const std::size_t before = AllocationCount();
    for (auto _ : state)
        fling.Frame();
    ReportAllocations(state, before);
    state.counters["cells"] = static_cast<double>(fling.list->CellCount());
}
// Rows, two entries each: the app's 40 entries, the 40 rows this benchmark had before, 400 and
// 4,000 entries.
BENCHMARK(BM_ListViewFlingFrame)->Arg(20)->Arg(40)->Arg(200)->Arg(2000);

}  // namespace
