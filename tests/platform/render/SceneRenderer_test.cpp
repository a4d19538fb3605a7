#include "platform/render/SceneRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/render/CanvasGroup.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RawImage.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Text.h"
#include "platform/ui/Progressor.h"
#include "platform/ui/UITestScene.h"
#include "support/TempDir.h"

namespace platform {
namespace {

class SceneRendererTest : public ::testing::Test {
protected:
    std::vector<std::string> Order() {
        std::vector<std::string> out;
        for (const auto& d : renderer.Draws())
            out.push_back(d.kind == NullRenderer::Kind::Sprite ? d.detail
                                                               : std::to_string(d.color.r));
        return out;
    }

    TempDir assets;
    UITestScene scene{assets.Path()};
    NullRenderer renderer{1080, 1920};
    SceneRenderer sceneRenderer{scene.engine, renderer};
};

TEST_F(SceneRendererTest, WorldSpritesFirstThenCanvasesBySortingOrder) {
    assets.Write("Sprites/Gun.svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100"></svg>)");
    assets.Write("Sprites/Flash.svg", R"(<svg viewBox="0 0 50 50"></svg>)");
    GameObject& top = scene.MakeCanvas("top", 10);
    GameObject& bottom = scene.MakeCanvas("bottom", 0);
    scene.MakeBox("t", top).GetComponent<Image>()->color = {0.5f, 0, 0, 1};
    scene.MakeBox("b", bottom).GetComponent<Image>()->color = {0.25f, 0, 0, 1};
    GameObject& gun = scene.engine.CreateObject("gun");
    auto& gunSprite = gun.AddComponent<SpriteRenderer>();
    gunSprite.sprite = scene.engine.GetResources().Load<Sprite>("Sprites/Gun").Value();
    gunSprite.sortingOrder = 2;
    GameObject& flash = scene.engine.CreateObject("flash");
    auto& flashSprite = flash.AddComponent<SpriteRenderer>();
    flashSprite.sprite = scene.engine.GetResources().Load<Sprite>("Sprites/Flash").Value();
    flashSprite.sortingOrder = 1;

    scene.Tick();
    EXPECT_EQ(Order(), (std::vector<std::string>{"Sprites/Flash", "Sprites/Gun",
                                                 std::to_string(0.25f), std::to_string(0.5f)}));
    const Rect gunRect = renderer.Draws()[1].screenRect;
    EXPECT_FLOAT_EQ(gunRect.width, 200) << "a pixel of the sprite is a reference pixel";
    EXPECT_FLOAT_EQ(gunRect.x, 440);
    EXPECT_FLOAT_EQ(renderer.Draws()[0].screenRect.width, 50);
}

TEST_F(SceneRendererTest, WorldUnitsAreAHundredReferencePixelsWithYUp) {
    assets.Write("Sprites/Dot.svg", R"(<svg width="10" height="10"></svg>)");
    GameObject& dot = scene.engine.CreateObject("dot");
    dot.AddComponent<SpriteRenderer>().sprite =
        scene.engine.GetResources().Load<Sprite>("Sprites/Dot").Value();
    dot.GetTransform().SetLocalPosition({1, 2, 0});
    scene.Tick();
    ASSERT_EQ(renderer.Draws().size(), 1u);
    const Vec2 centre = renderer.Draws()[0].screenRect.Center();
    EXPECT_FLOAT_EQ(centre.x, 540 + 100);
    EXPECT_FLOAT_EQ(centre.y, 960 - 200);
}

TEST_F(SceneRendererTest, GroupsMultiplyAlphaAndHiddenSubtreesDrawNothing) {
    GameObject& canvas = scene.MakeCanvas("Canvas", 0);
    GameObject& outer = scene.MakeBox("outer", canvas);
    outer.AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& inner = scene.MakeBox("inner", outer);
    inner.AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& off = scene.MakeBox("off", canvas);
    off.SetActive(false);
    scene.Tick();
    ASSERT_EQ(renderer.Draws().size(), 2u);
    EXPECT_FLOAT_EQ(renderer.Draws()[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(renderer.Draws()[1].color.a, 0.25f);
}

// A camera picture switched on before it had a texture used to fill its rectangle with its
// colour, a white screen over everything beneath it.
TEST_F(SceneRendererTest, ARawImageDrawsOnlyATextureWithPixels) {
    GameObject& canvas = scene.MakeCanvas("Canvas", 0);
    GameObject& object = scene.engine.CreateObject("picture", &canvas, TransformKind::Rect);
    object.GetRectTransform()->sizeDelta = {200, 200};
    auto& picture = object.AddComponent<RawImage>();
    PixelTexture texture(2, 2);
    struct Case {
        const char* what;
        Texture* texture;
        size_t draws;
    };
    for (const Case& c : {Case{"no texture", nullptr, 0u}, Case{"a texture", &texture, 1u}}) {
        SCOPED_TRACE(c.what);
        picture.texture = c.texture;
        scene.Tick();
        EXPECT_EQ(renderer.Draws().size(), c.draws);
    }
    picture.texture = nullptr;
}

TEST_F(SceneRendererTest, RootCanvasCoversTheScreenAndStretchedChildrenFollowIt) {
    renderer.SetOutputSize(540, 960);
    scene.engine.SetScreenSize(540, 960);
    GameObject& canvas = scene.MakeCanvas("Canvas", 0);
    GameObject& full = scene.MakeBox("full", canvas);
    full.GetRectTransform()->StretchOverParent();
    scene.Tick();
    ASSERT_EQ(renderer.Draws().size(), 1u);
    const Rect r = renderer.Draws()[0].screenRect;
    EXPECT_FLOAT_EQ(r.x, 0);
    EXPECT_FLOAT_EQ(r.y, 0);
    EXPECT_FLOAT_EQ(r.width, 540);
    EXPECT_FLOAT_EQ(r.height, 960);
}

TEST_F(SceneRendererTest, ProgressorFillsItsShareFromTheLeft) {
    GameObject& canvas = scene.MakeCanvas("Canvas", 0);
    GameObject& bar = scene.MakeBox("bar", canvas, {0, 0}, {400, 40});
    GameObject& fill = scene.MakeBox("fill", bar);
    fill.GetRectTransform()->StretchOverParent();
    bar.SetActive(false);
    auto& progressor = bar.AddComponent<Progressor>();
    progressor.fill = &fill;
    bar.SetActive(true);
    std::vector<float> seen;
    progressor.AddValueChanged([&](float v) { seen.push_back(v); });

    progressor.PlayToProgress(0.5f);
    scene.Seconds(0.15);
    EXPECT_GT(progressor.Value(), 0);
    EXPECT_LT(progressor.Value(), 0.5f);
    scene.Seconds(0.3);
    EXPECT_FLOAT_EQ(progressor.Value(), 0.5f);
    EXPECT_GT(seen.size(), 2u);
    const Rect fillRect = renderer.Draws().back().screenRect;
    EXPECT_FLOAT_EQ(fillRect.x, 340);
    EXPECT_FLOAT_EQ(fillRect.width, 200);

    progressor.SetProgressAt(2);
    EXPECT_FLOAT_EQ(progressor.Value(), 1) << "clamped";
}

TEST_F(SceneRendererTest, TextDrawsItsStringInItsRectangle) {
    GameObject& canvas = scene.MakeCanvas("Canvas", 0);
    GameObject& label = scene.engine.CreateObject("label", &canvas, TransformKind::Rect);
    auto& text = label.AddComponent<Text>();
    text.SetText("Reload");
    text.color = {0.75f, 0, 0, 1};
    scene.Tick();
    ASSERT_EQ(renderer.Draws().size(), 1u);
    EXPECT_EQ(renderer.Draws()[0].kind, NullRenderer::Kind::Text);
    EXPECT_EQ(renderer.Draws()[0].detail, "Reload");
    EXPECT_FALSE(text.RaycastTarget()) << "labels let the finger through";
}

// A counter's coming numbers are made ready a few at a draw, the nearest first, and again and
// again while it is drawn, in the colour it shows: not in each colour of a fade, but once the
// fade has settled.
TEST_F(SceneRendererTest, UpcomingTextsArePreparedAFewAtADrawInTheColourTheTextSettlesIn) {
    GameObject& canvas = scene.MakeCanvas("Canvas", 0);
    GameObject& label = scene.engine.CreateObject("label", &canvas, TransformKind::Rect);
    auto& text = label.AddComponent<Text>();
    std::vector<std::string> counts;
    for (int n = 39; n >= 0; --n)
        counts.push_back(std::to_string(n));
    text.SetText("40");
    text.SetUpcomingTexts(counts);
    const std::vector<std::string>& prepared = renderer.PreparedTexts();
    scene.Tick();
    EXPECT_EQ(prepared, std::vector<std::string>(counts.begin(), counts.begin() + 16));
    scene.Tick(2);
    ASSERT_EQ(prepared.size(), 48u);
    EXPECT_EQ(prepared[31], "8");
    EXPECT_EQ(prepared[39], "0");
    EXPECT_EQ(prepared[40], "39") << "round again from the nearest";
    for (const float alpha : {0.2f, 0.4f, 0.6f, 0.8f}) {
        text.color = {1, 1, 1, alpha};
        scene.Tick();
    }
    EXPECT_EQ(prepared.size(), 48u) << "none while the colour changes";
    scene.Tick();
    EXPECT_EQ(prepared.size(), 64u) << "again once it has settled";
    text.SetUpcomingTexts({});
    scene.Tick(10);
    EXPECT_EQ(prepared.size(), 64u) << "none once there are none to come";
}

}  // namespace
}  // namespace platform
