#include "platform/render/RecordingRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/Texture.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RawImage.h"
#include "platform/render/SceneRenderer.h"
#include "platform/text/Text.h"
#include "platform/ui/UITestScene.h"
#include "support/TempDir.h"

namespace platform {
namespace {

// A window's drawing: each frame reaches the renderer only when something it shows changed.
class DrawingWhenChangedTest : public ::testing::Test {
protected:
    DrawingWhenChangedTest() {
        GameObject& canvas = scene.MakeCanvas("Canvas", 0);
        box = &scene.MakeBox("box", canvas, {0, 0}, {200, 100});
        GameObject& label = scene.engine.CreateObject("label", &canvas, TransformKind::Rect);
        text = &label.AddComponent<Text>();
        text->SetText("ready");
        GameObject& camera = scene.MakeBox("camera", canvas, {0, 300}, {200, 200});
        camera.AddComponent<RawImage>().texture = &picture;
    }

    // What a frame drawn straight to a renderer holds, to hold the replayed frame against.
    std::vector<NullRenderer::Draw> DrawnStraight() {
        NullRenderer straight{1080, 1920};
        SceneRenderer onDemand{scene.engine, straight, FrameDrawing::OnDemand};
        onDemand.DrawFrame();
        return straight.Draws();
    }

    TempDir assets;
    UITestScene scene{assets.Path()};
    NullRenderer screen{1080, 1920};
    SceneRenderer drawing{scene.engine, screen, FrameDrawing::WhenChanged};
    PixelTexture picture{4, 4};
    GameObject* box = nullptr;
    Text* text = nullptr;
};

TEST_F(DrawingWhenChangedTest, OnlyAChangedFrameReachesTheRenderer) {
    struct Step {
        const char* name;
        std::function<void()> change;
        bool drawn;
    };
    const Step steps[] = {
        {"the first frame", [] {}, true},
        {"nothing changed", [] {}, false},
        {"still nothing", [] {}, false},
        {"moved",
         [&] {
             box->GetRectTransform()->anchoredPosition = {10, 0};
         },
         true},
        {"recoloured",
         [&] {
             box->GetComponent<Image>()->color = {1, 0, 0, 1};
         },
         true},
        {"another text", [&] { text->SetText("steady"); }, true},
        {"new camera pixels", [&] { picture.MarkChanged(); }, true},
        {"hidden", [&] { box->SetActive(false); }, true},
        {"another screen size", [&] { screen.SetOutputSize(540, 960); }, true},
        {"the window lost its picture", [&] { drawing.Invalidate(); }, true},
        {"and nothing since", [] {}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const int before = screen.Frames();
        step.change();
        scene.Tick();
        EXPECT_EQ(screen.Frames() - before, step.drawn ? 1 : 0);
    }
    EXPECT_EQ(drawing.DrawnFrames(), 8u);
    EXPECT_EQ(drawing.SkippedFrames(), 3u);
}

TEST_F(DrawingWhenChangedTest, AReplayedFrameDrawsWhatTheSceneDrawsStraight) {
    box->GetRectTransform()->anchoredPosition = {10, 20};
    scene.Tick();
    const std::vector<NullRenderer::Draw> straight = DrawnStraight();
    ASSERT_EQ(screen.Draws().size(), straight.size());
    for (size_t i = 0; i < straight.size(); ++i) {
        SCOPED_TRACE(i);
        const NullRenderer::Draw& a = screen.Draws()[i];
        const NullRenderer::Draw& b = straight[i];
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.detail, b.detail);
        EXPECT_FLOAT_EQ(a.screenRect.x, b.screenRect.x);
        EXPECT_FLOAT_EQ(a.screenRect.y, b.screenRect.y);
        EXPECT_FLOAT_EQ(a.color.r, b.color.r);
    }
}

// Making a text ready is no draw: it reaches the renderer at once, in a frame that does not.
TEST_F(DrawingWhenChangedTest, PreparedTextsReachTheRendererInUnchangedFrames) {
    scene.Tick();
    const int drawn = screen.Frames();
    text->SetUpcomingTexts({"set"});
    scene.Tick();
    EXPECT_EQ(screen.Frames(), drawn) << "nothing on screen changed";
    EXPECT_EQ(screen.PreparedTexts(), std::vector<std::string>{"set"});
}

}  // namespace
}  // namespace platform
