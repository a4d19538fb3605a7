/*
 * Presses navigation buttons of the mode view, the gun grid and the gun screen, lifts the finger
 * outside them, and checks which view is left showing and which is hidden. One test walks a table
 * whose open functions bring up the right screen and return the button to press.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/GameConstants.h"
#include "gun/GunViewController.h"
#include "views/GridFixture.h"
#include "views/SelectModeViewController.h"

namespace {

// The screens' navigation buttons act when the finger is lifted, wherever it is by then: a
// press that slides off the button still navigates.
class NavigationButtonsTest : public GridFixture {
protected:
    SelectModeViewController& Modes() {
        return *View(GameConstants::SELECT_MODE_VIEW_NAME).GetComponent<SelectModeViewController>();
    }
    GunViewController& GunScreen() {
        return *View(GameConstants::GUN_VIEW_NAME).GetComponent<GunViewController>();
    }
    // The first special gun is unlocked from the start, so its slot opens the gun screen; a locked
    // one would not.
    void OpenFirstGun() {
        OpenGrid(GunType::SPECIAL);
        Click(*Slot(0, 0).openGunViewButton);
        Frames(kSettleFrames);
    }
    // PointerUp(false) reports a lift outside the control, where Click passes true.
    static void PressAndSlideOff(platform::UISelectable& control) {
        control.PointerDown();
        control.PointerUp(false);
    }
};

TEST_F(NavigationButtonsTest, APressThatSlidesOffStillNavigates) {
    struct Case {
        const char* button;
        // Runs after StartScreens, since the views it reaches exist only in the running app.
        std::function<platform::UIButton*()> open;
        std::string_view shown;
        std::string_view hidden;
    };
    const Case cases[] = {
        {"the special mode button", [this] { return Modes().specialGunModeButton; },
         GameConstants::SELECT_GUN_VIEW_NAME, GameConstants::SELECT_MODE_VIEW_NAME},
        {"the stun mode button", [this] { return Modes().stunGunModeButton; },
         GameConstants::SELECT_GUN_VIEW_NAME, GameConstants::SELECT_MODE_VIEW_NAME},
        {"the grid's back button",
         [this] {
             OpenGrid(GunType::STUN);
             return Grid().backButton;
         },
         GameConstants::SELECT_MODE_VIEW_NAME, GameConstants::SELECT_GUN_VIEW_NAME},
        {"the gun screen's back button",
         [this] {
             OpenFirstGun();
             return GunScreen().backButton;
         },
         GameConstants::SELECT_GUN_VIEW_NAME, GameConstants::GUN_VIEW_NAME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A fresh app for each case keeps the screen one button opened from being the next one's
        // starting point.
        StartScreens();
        platform::UIButton* button = c.open();
        ASSERT_NE(button, nullptr);
        PressAndSlideOff(*button);
        Frames(kSettleFrames);
        EXPECT_TRUE(View(c.shown).IsVisible());
        EXPECT_TRUE(View(c.hidden).IsHidden());
        Stop();
    }
}

}  // namespace
