#include <gtest/gtest.h>

#include <cmath>

#include "core/GameConstants.h"
#include "platform/time/Tweens.h"
#include "views/GridFixture.h"
#include "views/SelectModeButton.h"
#include "views/SelectModeViewController.h"

namespace {

class SelectModeTest : public GridFixture {
protected:
    SelectModeViewController& Modes() {
        return *View(GameConstants::SELECT_MODE_VIEW_NAME).GetComponent<SelectModeViewController>();
    }
    float ScaleOf(platform::UIButton& button) { return button.GetTransform().LocalScale().x; }
    void Run(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
};

TEST_F(SelectModeTest, TheStunButtonShowsTheStunGridAndHidesTheModeViewAtOnce) {
    StartScreens();
    Click(*Modes().stunGunModeButton);
    EXPECT_TRUE(log.Contains("Open Select Gun View: STUN"));
    EXPECT_TRUE(View(GameConstants::SELECT_MODE_VIEW_NAME).IsHidden());
    EXPECT_EQ(View(GameConstants::SELECT_GUN_VIEW_NAME).Visibility(),
              platform::VisibilityState::IsShowing);
    EXPECT_EQ(Views().LastViewName(), "SelectModeView");
    EXPECT_EQ(Views().CurrentViewName(), "SelectModeView") << "the grid is shown directly";
    Frames(kSettleFrames);
    EXPECT_EQ(Slot(0, 0).Entry()->id, 50);
    EXPECT_EQ(InterstitialCodes(), std::vector<int32_t>{1991});
}

// The pulse starts 1.1 s after the button is enabled and runs to 110 % in 3 s; disabling stops
// it where it is, and enabling again starts from there after the delay.
TEST_F(SelectModeTest, TheModeButtonsPulseWhileEnabled) {
    StartScreens();
    platform::UIButton& button = *Modes().specialGunModeButton;
    // The mode view became visible at the end of the loading; start from a fresh enable.
    button.GetGameObject().SetActive(false);
    button.GetTransform().SetLocalScale({1, 1, 1});
    button.GetGameObject().SetActive(true);
    Run(1.0);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.0f) << "still in the delay";
    Run(1.6);
    const float halfway = ScaleOf(button);
    EXPECT_GT(halfway, 1.0f);
    EXPECT_LT(halfway, 1.1f);
    button.GetGameObject().SetActive(false);
    Run(1.0);
    EXPECT_FLOAT_EQ(ScaleOf(button), halfway) << "a disabled button keeps its scale";
    button.GetGameObject().SetActive(true);
    Run(1.0);
    EXPECT_FLOAT_EQ(ScaleOf(button), halfway) << "the delay again";
    Run(3.2);
    EXPECT_NEAR(ScaleOf(button), 1.1f, 0.01f) << "up to 110 %";
    Run(3.0);
    EXPECT_LT(ScaleOf(button), 1.1f) << "and back";
}

}  // namespace
