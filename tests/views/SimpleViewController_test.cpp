/*
 * Exercises the registry of named views together with the back key and the lost-internet popup.
 * Every test starts from the settled mode view. Network messages act within the publishing call
 * while animated shows and hides need frames, so the tests choose how many frames run between a
 * loss and a return to land in the middle of either. The checks compare the popup on the screen
 * with the count the popup stack keeps.
 */
#include "views/SimpleViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsHelper.h"
#include "core/GameConstants.h"
#include "core/VornSdkMessages.h"
#include "views/ScreensFixture.h"

namespace {

using platform::VisibilityState;

class SimpleViewControllerTest : public ScreensFixture {
protected:
    void SetUp() override { StartScreens(); }

    void Network(bool available) {
        // Publishes on the hub directly and runs no frame, so a caller can see the state the
        // message leaves before any animation moves on.
        VornSdk::Models::NetworkStateEvent message(this);
        message.isAvailable = available;
        Service<platform::IMessageHub>().Publish(message);
    }

    size_t LostPopupsOnScreen() const {
        size_t count = 0;
        platform::GameObject& canvas = platform::UIPopup::PopupCanvas(*engine);
        for (size_t i = 0; i < canvas.ChildCount(); ++i) {
            // A popup that is still hiding is active and counts; one already switched off but not
            // yet destroyed does not.
            count += canvas.Child(i).Name() == GameConstants::POPUP_LOST_INTERNET_NAME &&
                     canvas.Child(i).ActiveSelf();
        }
        return count;
    }
};

TEST_F(SimpleViewControllerTest, TheFirstOpenViewHasNoLastViewName) {
    const auto lines = log.Lines();
    // The searched line ends in a space because the name after it is empty.
    const auto first = std::find(lines.begin(), lines.end(), "_lastViewName ");
    ASSERT_NE(first, lines.end());
    ASSERT_NE(first + 1, lines.end());
    EXPECT_EQ(*(first + 1), "_currentViewName SelectModeView");
    EXPECT_EQ(Views().CurrentViewName(), "SelectModeView");
}

TEST_F(SimpleViewControllerTest, AnUnknownNameOpensNothingAndChangesNoName) {
    // Gives the last view a name, so that a failed open has two names it could spoil.
    Views().OnViewHide("SelectModeView");
    log.Clear();
    EXPECT_EQ(Views().OpenView("NoSuchView"), nullptr);
    EXPECT_EQ(Views().LastViewName(), "SelectModeView");
    EXPECT_EQ(Views().CurrentViewName(), "SelectModeView");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SimpleViewControllerTest, ALaterRegistrationUnderTheSameNameWins) {
    // The grid is kept aside because after the swap its name no longer leads to it.
    platform::UIView& grid = View(GameConstants::SELECT_GUN_VIEW_NAME);
    Views().ViewRegister(GameConstants::SELECT_GUN_VIEW_NAME, View("GunView"));
    EXPECT_EQ(Views().GetView(GameConstants::SELECT_GUN_VIEW_NAME), &View("GunView"));
    Views().ViewRegister(GameConstants::SELECT_GUN_VIEW_NAME, grid);
    EXPECT_EQ(Views().GetView(GameConstants::SELECT_GUN_VIEW_NAME), &grid);
}

TEST_F(SimpleViewControllerTest, BackGoesToTheTopPopupFirstAndMovesNoView) {
    struct Case {
        const char* name;
        int popups;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"no popup", 0, {"On Back!", "SelectModeView Can Back Visible", "Nothing to back"}},
        {"one popup",
         1,
         {"Has popupppppppp", "SelectModeView Can Back Visible", "Has popupppppppp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frames(kSettleFrames);
        if (c.popups) {
            // With no video ready the ads helper stacks the common message popup.
            java->SetBoolAnswer("IsRewardedVideoAvailable", false);
            Service<AdsHelper>().ShowVideoAds(101);
            Frames(kSettleFrames);
        }
        log.Clear();
        Back();
        std::vector<std::string> lines;
        // Drops the answers of other views, so the expected lines do not depend on which of them
        // were asked.
        for (const std::string& line : log.Lines()) {
            if (line.find("Can Back") == std::string::npos || line.rfind("SelectModeView", 0) == 0)
                lines.push_back(line);
        }
        EXPECT_EQ(lines, c.expected);
        Frames(kSettleFrames);
        EXPECT_FALSE(PopupStacks::HasPopupBeingShown());
        EXPECT_TRUE(View(GameConstants::SELECT_MODE_VIEW_NAME).IsVisible());
    }
}

TEST_F(SimpleViewControllerTest, RepeatedLossShowsOneLostInternetPopup) {
    Network(false);
    // This loss comes before any frame has run and the next one two frames into the show; neither
    // may stack another popup.
    Network(false);
    Frames(2);
    Network(false);
    EXPECT_EQ(LostPopupsOnScreen(), 1u);
    EXPECT_EQ(PopupStacks::CurrentActive(), 1);
    EXPECT_EQ(Views().NetworkLostPopup()->CustomSortingOrder(), 3377);
}

TEST_F(SimpleViewControllerTest, AReturnDuringTheShowLeavesThePopupUp) {
    Network(false);
    Frames(3);
    Network(true);
    Frames(kSettleFrames);
    ASSERT_NE(Views().NetworkLostPopup(), nullptr);
    EXPECT_TRUE(Views().NetworkLostPopup()->IsVisible());
    // The return during the show was not kept for later, so it takes a new message to start the
    // hide.
    Network(true);
    EXPECT_EQ(Views().NetworkLostPopup()->Visibility(), VisibilityState::IsHiding);
}

TEST_F(SimpleViewControllerTest, ALossAfterTheReturnShowsAFreshPopupCountedOnce) {
    Network(false);
    Frames(kSettleFrames);
    // The Ref turns false when the popup is destroyed, where a raw pointer would dangle.
    platform::Ref<platform::UIPopup> first(Views().NetworkLostPopup());
    Network(true);
    Frames(kSettleFrames);
    EXPECT_FALSE(first) << "the popup destroys itself once hidden";
    EXPECT_FALSE(PopupStacks::HasPopupBeingShown());
    Network(false);
    ASSERT_NE(Views().NetworkLostPopup(), nullptr);
    EXPECT_EQ(PopupStacks::CurrentActive(), 1);
    Frames(kSettleFrames);
    EXPECT_TRUE(Views().NetworkLostPopup()->IsVisible());
}

TEST_F(SimpleViewControllerTest, ALossInTheFrameThePopupFinishedHidingShowsANewOne) {
    Network(false);
    Frames(kSettleFrames);
    platform::UIPopup* first = Views().NetworkLostPopup();
    // An instant hide leaves the popup hidden but not yet destroyed, so the old and the new one
    // exist side by side and their addresses can be compared. Once the frames below have run,
    // first must not be dereferenced.
    first->Hide(platform::Transition::Instant);
    Network(false);
    EXPECT_NE(Views().NetworkLostPopup(), first)
        << "the hidden one is destroyed at the end of this frame";
    Frames(kSettleFrames);
    EXPECT_EQ(LostPopupsOnScreen(), 1u);
    EXPECT_TRUE(PopupStacks::HasPopupBeingShown());
}

// A loss during the popup's hide used to find it still on screen, stack nothing and leave the
// player offline with no popup.
TEST_F(SimpleViewControllerTest, ALossDuringTheHideBringsThePopupBackWhenTheHideEnds) {
    struct Case {
        const char* what;
        bool returnsBeforeTheHideEnds;
        size_t popupsAfter;
    };
    const Case cases[] = {
        {"still lost when the hide ends", false, 1u},
        {"back again before the hide ends", true, 0u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Network(false);
        Frames(kSettleFrames);
        Network(true);
        Frames(3);
        ASSERT_EQ(Views().NetworkLostPopup()->Visibility(), VisibilityState::IsHiding);
        // The loss is remembered while the hide goes on: the popup comes back afterwards, unless
        // the network returns before then, as in the second case.
        Network(false);
        EXPECT_EQ(Views().NetworkLostPopup()->Visibility(), VisibilityState::IsHiding)
            << "the hide runs to its end first";
        if (c.returnsBeforeTheHideEnds)
            Network(true);
        Frames(kSettleFrames);
        EXPECT_EQ(LostPopupsOnScreen(), c.popupsAfter);
        EXPECT_EQ(PopupStacks::HasPopupBeingShown(), c.popupsAfter > 0);
        if (c.popupsAfter > 0) {
            EXPECT_TRUE(Views().NetworkLostPopup()->IsVisible());
            // Takes the popup down again, since the next case runs in the same app and must start
            // with none.
            Network(true);
            Frames(kSettleFrames);
        }
        EXPECT_EQ(LostPopupsOnScreen(), 0u);
        EXPECT_FALSE(PopupStacks::HasPopupBeingShown());
    }
}

TEST_F(SimpleViewControllerTest, TheLostInternetPopupBlocksBackUntilTheNetworkReturns) {
    // Takes the route of the Java layer, a named message to VornSdkHelper, instead of publishing
    // the event itself.
    Callback("OnNetworkLost");
    Frames(kSettleFrames);
    Back();
    Frames(kSettleFrames);
    EXPECT_EQ(LostPopupsOnScreen(), 1u);
    // The press stops at the popup, which stays up, and the closing log line is not reached until
    // the network is back.
    EXPECT_FALSE(log.Contains("Nothing to back"));
    Callback("OnNetworkAvailable");
    Frames(kSettleFrames);
    EXPECT_EQ(LostPopupsOnScreen(), 0u);
    Back();
    EXPECT_TRUE(log.Contains("Nothing to back"));
}

}  // namespace
