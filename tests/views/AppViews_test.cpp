/*
 * Drives the mode, grid and gun views through openings, back presses and network changes, and
 * checks what each appearance reports: interstitial codes, events and log lines. The fixture
 * starts the screens and supplies the back press and the Java callbacks, while a recording Java
 * class keeps what the app sent. Transitions take frames of virtual time, so a test advances them
 * before it checks where a view has settled. Earlier calls are cleared where they would mix with
 * the ones under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "core/VornSdkMessages.h"
#include "views/ScreensFixture.h"

namespace {

using platform::Transition;
using platform::VisibilityState;

class AppViewsTest : public ScreensFixture {
protected:
    // Leaves one view for another the way the screens do: open the next, hide this one at once.
    void Go(std::string_view from, std::string_view to) {
        Views().OpenView(to);
        View(from).Hide(Transition::Instant);
        // Gives the opened view time to finish its show transition.
        Frames(kSettleFrames);
    }
};

TEST_F(AppViewsTest, TheGridsInterstitialCodeTellsWhereTheUserCameFrom) {
    StartScreens();
    java->ClearCalls();
    Go("SelectModeView", "SelectGunView");
    Go("SelectGunView", "GunView");
    Back();
    Frames(kSettleFrames);
    EXPECT_TRUE(View("SelectGunView").IsVisible());
    EXPECT_TRUE(View("GunView").IsHidden());
    // The grid appears twice: with 1991 when opened from the mode view and with 9999 when a back
    // press returns to it. The code between them belongs to the gun view.
    EXPECT_EQ(InterstitialCodes(), (std::vector<int32_t>{1991, 1992, 9999}));
    EXPECT_EQ(Events("open_scene"),
              (std::vector<std::string>{R"({"name":"SelectGunView"})", R"({"name":"GunView"})",
                                        R"({"name":"SelectGunView"})"}));
    EXPECT_EQ(Events("af_inters_ad_eligible").size(), 3u);
}

TEST_F(AppViewsTest, TheModeViewSkipsItsFirstInterstitialAndAsksTheBridgeDirectlyLater) {
    StartScreens();
    EXPECT_TRUE(InterstitialCodes().empty());
    EXPECT_EQ(Events("open_scene"), (std::vector<std::string>{R"({"name":"FirstView"})",
                                                              R"({"name":"SelectModeView"})"}));
    Go("SelectModeView", "SelectGunView");
    java->ClearCalls();
    Back();
    Frames(kSettleFrames);
    EXPECT_TRUE(View("SelectModeView").IsVisible());
    EXPECT_EQ(InterstitialCodes(), std::vector<int32_t>{9999});
    // In the test above each of the three appearances sent this event; here a code goes out
    // without it.
    EXPECT_TRUE(Events("af_inters_ad_eligible").empty()) << "the ads helper is bypassed";
    EXPECT_EQ(Events("open_scene"), std::vector<std::string>{R"({"name":"SelectModeView"})"});
}

TEST_F(AppViewsTest, AnOfflineAppearanceReportsTheLossAndKeepsTheFirstTimeSkip) {
    StartScreens(/*online=*/false);
    // Offline, the mode view's own open_scene event is missing from the list.
    EXPECT_EQ(Events("open_scene"), std::vector<std::string>{R"({"name":"FirstView"})"})
        << "the loading view's event only";
    EXPECT_TRUE(log.Contains("ActionOnNetworkStateChange ---> data.isAvailable: False"));
    EXPECT_TRUE(PopupStacks::HasPopupBeingShown()) << "the lost-internet popup is up";

    // The answer changes before the callback, so code that asks again while handling it already
    // hears that the app is online.
    java->SetBoolAnswer("IsOnline", true);
    Callback("OnNetworkAvailable");
    Frames(kSettleFrames);
    // Hiding and reopening makes a new appearance, this time online; the calls are cleared between
    // the two so that only the reopening is checked.
    View("SelectModeView").Hide(Transition::Instant);
    java->ClearCalls();
    Views().OpenView("SelectModeView");
    Frames(kSettleFrames);
    // The offline appearance did not use up the skip, so it falls to this one.
    EXPECT_TRUE(InterstitialCodes().empty()) << "the first online appearance shows none";
    EXPECT_EQ(Events("open_scene"), std::vector<std::string>{R"({"name":"SelectModeView"})"});
}

TEST_F(AppViewsTest, AViewInTransitionOrUnderAPopupDoesNotGoBack) {
    StartScreens();
    Go("SelectModeView", "SelectGunView");
    Views().OpenView("GunView");
    View("SelectGunView").Hide(Transition::Instant);
    Frames(2);
    // Makes sure that two frames left the show unfinished; otherwise the press below would meet a
    // settled view and go back.
    ASSERT_EQ(View("GunView").Visibility(), VisibilityState::IsShowing);
    log.Clear();
    Back();
    EXPECT_TRUE(log.Contains("GunView Can Back IsShowing"));
    Frames(kSettleFrames);
    EXPECT_TRUE(View("GunView").IsVisible()) << "the press during the show moved nothing";

    // A popup that does not close on back (lost internet) keeps every view where it is.
    Callback("OnNetworkLost");
    Frames(kSettleFrames);
    // Cleared so that the count of 2 below covers this one press.
    log.Clear();
    Back();
    Frames(kSettleFrames);
    EXPECT_TRUE(View("GunView").IsVisible());
    EXPECT_TRUE(log.Contains("GunView Can Back Visible"));
    EXPECT_EQ(log.Count("Has popupppppppp"), 2u) << "the controller's line and the view's";

    Callback("OnNetworkAvailable");
    Frames(kSettleFrames);
    Back();
    // No frame runs between the press and this check, so the gun view is hidden while the grid is
    // still on its way in.
    EXPECT_TRUE(View("GunView").IsHidden()) << "the gun screen hides at once";
    EXPECT_EQ(View("SelectGunView").Visibility(), VisibilityState::IsShowing);
    EXPECT_EQ(Views().LastViewName(), "GunView");
    EXPECT_EQ(Views().CurrentViewName(), "SelectGunView");
}

TEST_F(AppViewsTest, TheViewsStretchOverTheMainCanvas) {
    StartScreens();
    for (std::string_view name : {"SelectModeView", "SelectGunView", "GunView"}) {
        // Anchors in opposite corners with a zero sizeDelta give the view exactly its parent's
        // size, whatever the screen.
        const platform::RectTransform& rect = *View(name).GetGameObject().GetRectTransform();
        EXPECT_EQ(rect.anchorMin, (platform::Vec2{0, 0})) << name;
        EXPECT_EQ(rect.anchorMax, (platform::Vec2{1, 1})) << name;
        EXPECT_EQ(rect.sizeDelta, (platform::Vec2{0, 0})) << name;
    }
}

}  // namespace
