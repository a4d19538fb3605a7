#include "platform/ui/ColorPicker.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "platform/assets/Texture.h"
#include "platform/render/RawImage.h"
#include "platform/ui/UITestScene.h"

namespace platform {
namespace {

// A picker centred on the screen: the saturation-value square (200 x 200) above a horizontal
// hue strip (200 x 40).
class ColorPickerTest : public ::testing::Test {
protected:
    ColorPickerTest() {
        GameObject& canvas = scene.MakeCanvas("Canvas", 0);
        GameObject& root = scene.engine.CreateObject("picker", &canvas, TransformKind::Rect);
        root.SetActive(false);
        root.GetRectTransform()->sizeDelta = {200, 260};
        GameObject& sv = scene.engine.CreateObject("sv", &root, TransformKind::Rect);
        sv.GetRectTransform()->anchoredPosition = {0, 30};
        sv.GetRectTransform()->sizeDelta = {200, 200};
        GameObject& hue = scene.engine.CreateObject("hue", &root, TransformKind::Rect);
        hue.GetRectTransform()->anchoredPosition = {0, -100};
        hue.GetRectTransform()->sizeDelta = {200, 40};
        picker = &root.AddComponent<ColorPicker>();
        picker->svArea = &sv.AddComponent<RawImage>();
        picker->hueStrip = &hue.AddComponent<RawImage>();
        picker->horizontalHue = true;
        picker->AddColorChanged([this](Color c) { reported.push_back(c); });
        root.SetActive(true);
        scene.Tick();
    }

    UITestScene scene;
    ColorPicker* picker = nullptr;
    std::vector<Color> reported;
};

TEST_F(ColorPickerTest, HueSaturationAndValueMakeTheColour) {
    struct Case {
        float h = 0, s = 0, v = 0;
        Color rgb;
    };
    for (const Case& c : {Case{0, 1, 1, {1, 0, 0, 1}}, Case{1.0f / 3, 1, 1, {0, 1, 0, 1}},
                          Case{2.0f / 3, 1, 1, {0, 0, 1, 1}}, Case{0.5f, 0, 1, {1, 1, 1, 1}},
                          Case{0.25f, 1, 0, {0, 0, 0, 1}}, Case{1, 1, 1, {1, 0, 0, 1}}}) {
        const Color got = ColorPicker::FromHsv(c.h, c.s, c.v);
        EXPECT_NEAR(got.r, c.rgb.r, 1e-5) << c.h;
        EXPECT_NEAR(got.g, c.rgb.g, 1e-5) << c.h;
        EXPECT_NEAR(got.b, c.rgb.b, 1e-5) << c.h;
    }
}

TEST_F(ColorPickerTest, ThePicturesAreTexturesOfTheHuesAndShades) {
    ASSERT_NE(picker->hueStrip->texture, nullptr);
    ASSERT_NE(picker->svArea->texture, nullptr);
    const Texture& sv = *picker->svArea->texture;
    // Top right of the square is the full hue (red), the bottom row black.
    const uint8_t* topRight = sv.Pixels() + static_cast<ptrdiff_t>(sv.Width() - 1) * 4;
    EXPECT_EQ(topRight[0], 255);
    EXPECT_EQ(topRight[1], 0);
    const uint8_t* bottomLeft =
        sv.Pixels() + static_cast<ptrdiff_t>(sv.Height() - 1) * sv.Width() * 4;
    EXPECT_EQ(bottomLeft[0], 0);
}

TEST_F(ColorPickerTest, PressesAndDragsPickAndEveryChangeIsReported) {
    // The hue strip's middle: cyan's hue, half way along.
    scene.Down({0, -100});
    scene.Up({0, -100});
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(picker->Hue(), 0.5f, 0.01f);
    // The square's lower left quarter: little saturation, little value.
    scene.Down({-50, -20});
    EXPECT_NEAR(picker->Saturation(), 0.25f, 0.01f);
    EXPECT_NEAR(picker->Value(), 0.25f, 0.01f);
    // A drag beyond the square clamps to its edge.
    PointerDispatcher::Of(scene.engine).Handle(PointerPhase::Move, UITestScene::Screen({300, 300}));
    scene.Tick();
    scene.Up({300, 300});
    EXPECT_FLOAT_EQ(picker->Saturation(), 1.0f);
    EXPECT_FLOAT_EQ(picker->Value(), 1.0f);
    EXPECT_EQ(reported.back(), picker->GetColor());
    const size_t count = reported.size();
    picker->SetHsv(picker->Hue(), 1, 1);
    EXPECT_EQ(reported.size(), count) << "the same colour again reports nothing";
}

TEST_F(ColorPickerTest, AHeldFingerNeedsNoFramesAndAMoveIsPickedInTheNextFrame) {
    EXPECT_TRUE(scene.engine.NextFrameDue().IsWhenWoken());
    scene.Down({-50, -20});
    EXPECT_TRUE(scene.engine.NextFrameDue().IsWhenWoken()) << "pressed, the finger still";
    PointerDispatcher::Of(scene.engine).Handle(PointerPhase::Move, UITestScene::Screen({50, 80}));
    scene.Tick();
    EXPECT_NEAR(picker->Saturation(), 0.75f, 0.01f);
    EXPECT_NEAR(picker->Value(), 0.75f, 0.01f);
    scene.Up({50, 80});
}

}  // namespace
}  // namespace platform
