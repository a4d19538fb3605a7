#include "platform/ui/ListView.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/assets/Templates.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UITestScene.h"
#include "platform/ui/ViewComponents.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace platform {
namespace {

// A row that remembers which row it was filled for, so a cell shown at the wrong place shows.
class TestCell : public ListViewCell {
public:
    int32_t filledFor = -1;
};

class TestDelegate final : public ListViewDelegate {
public:
    int32_t rows = 40;
    const Prefab* cellTemplate = nullptr;
    std::vector<int32_t> asked;
    std::set<const ListViewCell*> seen;

    int32_t GetNumberOfCells(ListView&) override { return rows; }
    float GetCellViewSize(ListView&, int32_t) override { return 264; }
    ListViewCell* GetCellView(ListView& list, int32_t dataIndex, int32_t) override {
        auto* cell = list.GetCellView<TestCell>(*cellTemplate);
        cell->filledFor = dataIndex;
        asked.push_back(dataIndex);
        seen.insert(cell);
        return cell;
    }
};

// A list 800 reference pixels tall in the middle of the screen, from a template, with rows of
// 264 that each hold a button over their whole width: at most five rows show at once.
class ListViewTest : public ::testing::Test {
protected:
    static constexpr float kViewport = 800;

    ListViewTest() {
        RegisterViewComponents(scene.engine.GetComponentRegistry());
        scene.engine.GetComponentRegistry().Register<TestCell>("TestCell");
        assets.Write("Views/List.json", R"({
            "name": "list", "rect": {"sizeDelta": [1080, 800]},
            "components": [{"type": "Image", "color": [0, 0, 0, 0]},
                           {"type": "ListView", "dragThreshold": 20}]})");
        assets.Write("Cells/Row.json", R"({
            "name": "Row", "rect": {}, "components": [{"type": "TestCell"}],
            "children": [{"name": "button", "rect": {"stretch": true},
                          "components": [{"type": "Image"}, {"type": "UIButton"}]}]})");
        GameObject& canvas = scene.MakeCanvas("Canvas", 0);
        auto made = scene.engine.GetTemplates().Instantiate("Views/List", &canvas);
        EXPECT_TRUE(made) << made.Error();
        list = made.Value()->GetComponent<ListView>();
        auto prefab = scene.engine.GetTemplates().Find("Cells/Row");
        EXPECT_TRUE(prefab) << prefab.Error();
        source.cellTemplate = prefab.Value();
        list->SetDelegate(&source);
        list->ReloadData(0);
    }

    void Move(Vec2 canvas) {
        PointerDispatcher::Of(scene.engine).Handle(PointerPhase::Move, UITestScene::Screen(canvas));
    }

    // Drags the content up (positive) or down by a distance a frame for some frames, then lets go.
    void Fling(float perFrame, int frames, Vec2 start = {0, 0}) {
        scene.Down(start);
        Vec2 at = start;
        for (int i = 0; i < frames; ++i) {
            at.y += perFrame;
            Move(at);
            scene.Tick();
        }
        scene.Up(at);
    }

    void TickUntilStill(int maxFrames = 600) {
        for (int i = 0; i < maxFrames && (list->Velocity() != 0 || list->IsDragging()); ++i)
            scene.Tick();
    }

    // Frames run until the engine has nothing to do, at most the given number.
    int FramesUntilIdle(int most = 600) {
        int frames = 0;
        while (frames < most && !scene.engine.NextFrameDue().IsWhenWoken()) {
            scene.Tick();
            ++frames;
        }
        return frames;
    }

    // Every bound cell shows its own row, at its row's place.
    void ExpectCellsInPlace() {
        const ListView::RowRange rows = list->BoundRows();
        for (int32_t row = rows.first; row <= rows.last; ++row) {
            auto* cell = dynamic_cast<TestCell*>(list->CellAt(row));
            ASSERT_NE(cell, nullptr) << "row " << row;
            EXPECT_EQ(cell->filledFor, row);
            EXPECT_EQ(cell->DataIndex(), row);
            EXPECT_TRUE(cell->GetGameObject().ActiveInHierarchy());
            EXPECT_FLOAT_EQ(cell->GetGameObject().GetRectTransform()->anchoredPosition.y,
                            -264.f * static_cast<float>(row));
        }
    }

    TempDir assets;
    UITestScene scene{assets.Path()};
    TestDelegate source;
    ListView* list = nullptr;
};

TEST(ListViewRowsTest, VisibleRowsFollowTheScrollOffsetAndTheRowHeights) {
    const std::vector<float> even{0, 100, 200, 300, 400, 500};
    const std::vector<float> uneven{0, 10, 310, 320};
    struct Case {
        const char* name = "";
        const std::vector<float>& tops;
        float scroll = 0;
        float viewport = 0;
        int32_t margin = 0;
        ListView::RowRange expected;
    };
    const Case cases[] = {
        {"top", even, 0, 250, 0, {0, 2}},
        {"top with a margin", even, 0, 250, 1, {0, 3}},
        {"a row partly above stays", even, 50, 250, 0, {0, 2}},
        {"a row whose bottom is the viewport's top is gone", even, 100, 250, 0, {1, 3}},
        {"a row whose top is the viewport's bottom is gone", even, 0, 300, 0, {0, 2}},
        {"bottom", even, 250, 250, 0, {2, 4}},
        {"margins stop at the ends", even, 250, 250, 2, {0, 4}},
        {"viewport taller than the content", even, 0, 1000, 1, {0, 4}},
        {"a tall row alone fills the viewport", uneven, 15, 100, 0, {1, 1}},
        {"no room", even, 0, 0, 1, {}},
        {"no rows", std::vector<float>{0}, 0, 250, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ListView::RowRange got =
            ListView::VisibleRows(c.tops, c.scroll, c.viewport, c.margin);
        EXPECT_EQ(got.first, c.expected.first);
        EXPECT_EQ(got.last, c.expected.last);
    }
}

TEST_F(ListViewTest, FlingingThroughFortyRowsReusesAHandfulOfCells) {
    ASSERT_TRUE(list);
    EXPECT_FLOAT_EQ(list->ContentHeight(), 40 * 264);
    ExpectCellsInPlace();
    std::set<int32_t> shown;
    for (int fling = 0; fling < 20 && list->ScrollPosition() < list->ScrollableHeight(); ++fling) {
        Fling(60, 5);
        for (int i = 0; i < 600 && list->Velocity() != 0; ++i) {
            scene.Tick();
            const ListView::RowRange rows = list->BoundRows();
            for (int32_t r = rows.first; r <= rows.last; ++r)
                shown.insert(r);
            ASSERT_LE(list->CellCount(), 7u) << "five visible rows and one on either side";
        }
        ExpectCellsInPlace();
    }
    EXPECT_FLOAT_EQ(list->ScrollPosition(), list->ScrollableHeight());
    EXPECT_EQ(shown.size(), 40u) << "every row was bound on the way down";
    EXPECT_LE(source.seen.size(), 7u);
    EXPECT_EQ(list->BoundRows().last, 39);
}

TEST_F(ListViewTest, ReloadAtTheTopAsksForEveryVisibleRowAgain) {
    ASSERT_TRUE(list);
    list->SetScrollPosition(264 * 20 + 100);
    ExpectCellsInPlace();
    source.asked.clear();
    source.rows = 30;
    list->ReloadData(0);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);
    EXPECT_EQ(source.asked, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(list->ContentHeight(), 30 * 264);
    ExpectCellsInPlace();

    source.asked.clear();
    list->ReloadData(1);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 30 * 264 - kViewport);
    EXPECT_EQ(source.asked, (std::vector<int32_t>{25, 26, 27, 28, 29}));
    ExpectCellsInPlace();

    source.rows = 0;
    list->ReloadData(0);
    EXPECT_EQ(list->BoundRows(), ListView::RowRange{});
    EXPECT_EQ(list->CellCount(), source.seen.size()) << "the cells wait for reuse";
}

TEST_F(ListViewTest, AGlideSlowsDownAndStopsAtTheEnds) {
    ASSERT_TRUE(list);
    list->SetScrollPosition(264 * 10);
    Fling(40, 6);
    scene.Tick();
    const float start = list->Velocity();
    EXPECT_GT(start, 1000) << "the content follows the finger's speed";
    float previous = start;
    float position = list->ScrollPosition();
    for (int i = 0; i < 60; ++i) {
        scene.Tick();
        EXPECT_LT(list->Velocity(), previous);
        EXPECT_GT(list->ScrollPosition(), position);
        previous = list->Velocity();
        position = list->ScrollPosition();
    }
    EXPECT_NEAR(list->Velocity(), start * 0.135f, start * 0.01f) << "after one second";
    TickUntilStill();
    EXPECT_EQ(list->Velocity(), 0);

    struct Case {
        const char* name;
        float from;
        float perFrame;
        float expected;
    };
    const Case ends[] = {
        {"towards the top", 300, -60, 0},
        {"towards the bottom", 40 * 264 - kViewport - 300, 60, 40 * 264 - kViewport},
    };
    for (const Case& c : ends) {
        SCOPED_TRACE(c.name);
        list->SetScrollPosition(c.from);
        Fling(c.perFrame, 3);
        TickUntilStill();
        EXPECT_FLOAT_EQ(list->ScrollPosition(), c.expected);
        EXPECT_EQ(list->Velocity(), 0);
        ExpectCellsInPlace();
    }
}

TEST_F(ListViewTest, AStillListNeedsNoFramesUntilItsViewportIsResized) {
    ASSERT_TRUE(list);
    EXPECT_LT(FramesUntilIdle(), 3) << "laid out";

    list->SetScrollPosition(264 * 10);
    Fling(40, 6);
    EXPECT_TRUE(scene.engine.NextFrameDue().IsAtOnce()) << "gliding";
    EXPECT_LT(FramesUntilIdle(), 600) << "the glide ends";
    EXPECT_EQ(list->Velocity(), 0);
    scene.Tick();
    EXPECT_TRUE(scene.engine.NextFrameDue().IsWhenWoken()) << "and stays still";

    // A finger held still mid-drag keeps the frames coming, so the speed it measures falls
    // to nothing and the release does not glide.
    scene.Down({0, 0});
    Move({0, 40});
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(scene.engine.NextFrameDue().IsAtOnce()) << "frame " << i;
        scene.Tick();
    }
    const float held = list->ScrollPosition();
    scene.Up({0, 40});
    EXPECT_LT(FramesUntilIdle(), 3);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), held);

    const ListView::RowRange before = list->BoundRows();
    list->GetGameObject().GetRectTransform()->sizeDelta.y = 2 * kViewport;
    EXPECT_TRUE(scene.engine.NextFrameDue().IsAtOnce()) << "the viewport grew";
    scene.Tick();
    EXPECT_GT(list->BoundRows().last, before.last) << "the rows it uncovers are bound";
    ExpectCellsInPlace();
    EXPECT_LT(FramesUntilIdle(), 3);
}

TEST_F(ListViewTest, ADragCancelsThePressOnARowButton) {
    ASSERT_TRUE(list);
    struct Case {
        const char* name;
        float move;
        int clicks;
        float scrolled;
    };
    const Case cases[] = {
        {"a tremble is still a tap", 15, 1, 0},
        {"a drag is no tap; the content follows past the threshold", 60, 0, 40},
        {"a drag back to where it began is no tap either", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->ReloadData(0);
        auto* button =
            list->CellAt(1)->GetGameObject().FindChild("button")->GetComponent<UIButton>();
        int clicks = 0, ups = 0;
        button->AddClick([&] { ++clicks; });
        button->AddPointerUp([&] { ++ups; });
        const Vec2 onRow1{0, 400 - 264 - 132};
        scene.Down(onRow1);
        ASSERT_TRUE(button->IsPressed());
        if (c.move == 0)
            Move({onRow1.x, onRow1.y + 60});
        Move({onRow1.x, onRow1.y + c.move});
        scene.Tick();
        scene.Up({onRow1.x, onRow1.y + c.move});
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(ups, 1) << "the press ends once";
        EXPECT_FLOAT_EQ(list->ScrollPosition(), c.scrolled);
        button->RemoveAllListeners();
        TickUntilStill();
    }
}

TEST_F(ListViewTest, TheWheelScrollsTheListUnderThePointer) {
    ASSERT_TRUE(list);
    PointerDispatcher& pointer = PointerDispatcher::Of(scene.engine);
    struct Case {
        const char* name = "";
        Vec2 at;
        float notches = 0;
        float expected = 0;
    };
    const Case cases[] = {
        {"towards the user scrolls down", {0, 0}, -2, 240},
        {"away from the user scrolls up", {0, 0}, 1, 120},
        {"past the top stops at the top", {0, 0}, 5, 0},
        {"outside the list nothing moves", {0, 700}, -2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pointer.HandleWheel(UITestScene::Screen(c.at), c.notches);
        EXPECT_FLOAT_EQ(list->ScrollPosition(), c.expected);
    }
}

TEST_F(ListViewTest, RowsDrawAndCatchTheFingerOnlyInsideTheViewport) {
    ASSERT_TRUE(list);
    NullRenderer renderer(1080, 1920);
    SceneRenderer drawing(scene.engine, renderer);
    list->SetScrollPosition(100);
    scene.Tick();
    // The viewport spans screen y 560 to 1360; rows 0 to 3 overlap it, row 4 is bound but below.
    const Rect viewport{0, 560, 1080, 800};
    int rowDraws = 0;
    for (const NullRenderer::Draw& d : renderer.Draws()) {
        if (d.color.a == 0)
            continue;  // the viewport's own transparent background
        ++rowDraws;
        ASSERT_TRUE(d.clip.has_value());
        EXPECT_FLOAT_EQ(d.clip->y, viewport.y);
        EXPECT_FLOAT_EQ(d.clip->height, viewport.height);
        EXPECT_LT(d.screenRect.y, viewport.y + viewport.height);
    }
    EXPECT_EQ(rowDraws, 4);

    // Row 0 sticks out 100 above the viewport; a press there reaches nothing.
    auto* button = list->CellAt(0)->GetGameObject().FindChild("button")->GetComponent<UIButton>();
    scene.Down({0, 400 + 50});
    EXPECT_FALSE(button->IsPressed());
    scene.Up({0, 400 + 50});
    scene.Down({0, 400 - 50});
    EXPECT_TRUE(button->IsPressed());
    scene.Up({0, 400 - 50});
}

TEST_F(ListViewTest, ADelegateWithoutCellsIsLoggedAndADestroyedOneIsNeverAskedAgain) {
    ASSERT_TRUE(list);
    struct ObjectDelegate final : Component, ListViewDelegate {
        int32_t GetNumberOfCells(ListView&) override { return 3; }
        float GetCellViewSize(ListView&, int32_t) override { return 100; }
        ListViewCell* GetCellView(ListView&, int32_t, int32_t) override { return nullptr; }
    };
    auto& owner = scene.engine.CreateObject("owner");
    list->SetDelegate(&owner.AddComponent<ObjectDelegate>());
    LogCapture log;
    list->ReloadData(0);
    EXPECT_EQ(list->NumberOfCells(), 3);
    EXPECT_TRUE(log.Contains("ListView list: the delegate gave no cell for row 2"));
    scene.engine.Destroy(owner);
    scene.Tick();
    list->ReloadData(0);
    EXPECT_EQ(list->NumberOfCells(), 0);
}

}  // namespace
}  // namespace platform
