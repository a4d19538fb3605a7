/*
 * Drives the rating popup on the running gun screen: it is shown through the popup stack, given a
 * star, confirmed or backed out of, and the outcome is read from the recorded Java calls, the log
 * and the saved data. Stars are counted from 0, so a pick of 2 lights three of them. The value on
 * opening is 5, one past the last index, and so differs from any star that can be tapped.
 */
#include "popups/RatePopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsHelper.h"
#include "gun/GunFixture.h"
#include "platform/ui/UIButton.h"
#include "popups/KeepCurrent.h"

namespace {

class RatePopupTest : public GunScreenFixture {
protected:
    void SetUp() override { StartScreen(); }

    RatePopup& Show() {
        platform::UIPopup* popup = platform::UIPopup::GetPopup(*engine, "RatePopup");
        EXPECT_NE(popup, nullptr);
        static const KeepCurrent keep;
        PopupStacks::AddPopupToStack(*popup, keep, PopupStacks::POPUP_SORTING_ORDER,
                                     PopupStacks::NONE_CATEGORY);
        Frames(kSettleFrames);
        return *popup->GetGameObject().GetComponent<RatePopup>();
    }
    // A click is a press followed by a release, and the true says that the pointer was still over
    // the button when it was released.
    static void Click(platform::UIButton& button) {
        button.PointerDown();
        button.PointerUp(true);
    }
    // Takes the first entry of Buttons() as the confirm button, so the order of the popup's
    // buttons matters here.
    void Confirm(RatePopup& popup) {
        Click(*popup.GetGameObject().GetComponent<platform::UIPopup>()->Buttons().front());
        Frames(kSettleFrames);
    }
    std::vector<bool> Lit(const RatePopup& popup) const {
        std::vector<bool> lit;
        for (const auto* star : popup.starObjects)
            lit.push_back(star->ActiveSelf());
        return lit;
    }
    // Collects the data string of each rate_game event in call order. It relies on the second
    // argument holding a string: std::get throws if the type differs, and an empty optional must
    // not be dereferenced.
    std::vector<std::string> RateEvents() const {
        std::vector<std::string> data;
        for (const auto& call : java->Calls()) {
            if (call.method == "LogEvent" && call.args[0] == JavaArgs::Str("rate_game"))
                data.push_back(*std::get<std::optional<std::string>>(call.args[1]));
        }
        return data;
    }
};

// The flag turns true with the show itself, before a star is picked or anything is confirmed.
TEST_F(RatePopupTest, ShowingMarksItShownAndOpensOnEveryStar) {
    EXPECT_FALSE(Service<GameDataController>().IsShowRatingPopup());
    RatePopup& popup = Show();
    EXPECT_TRUE(Service<GameDataController>().IsShowRatingPopup());
    EXPECT_EQ(popup.Star(), 5);
    EXPECT_EQ(Lit(popup), std::vector<bool>(5, true));
}

TEST_F(RatePopupTest, AStarLightsEveryStarUpToItsIndex) {
    RatePopup& popup = Show();
    struct Case {
        int32_t star;
        std::vector<bool> lit;
    };
    for (const Case& c :
         {Case{0, {true, false, false, false, false}}, Case{2, {true, true, true, false, false}},
          Case{4, {true, true, true, true, true}}}) {
        popup.OnClickStar(c.star);
        EXPECT_EQ(Lit(popup), c.lit) << c.star;
    }
    // The loop above called the handler directly; this click checks that the button is wired to it
    // with the right index.
    Click(*popup.starButtons[1]);
    EXPECT_EQ(popup.Star(), 1) << "the second star button passes 1";
}

// The cases lie on both sides of the limit: 3 opens the store and 2 does not. The rating is logged
// either way, as one event such as {"star":"3"}.
TEST_F(RatePopupTest, ConfirmingLogsTheRatingAndFromThreeOpensTheStore) {
    struct Case {
        int32_t star;
        bool store;
    };
    for (const Case& c : {Case{5, true}, Case{3, true}, Case{2, false}, Case{0, false}}) {
        SCOPED_TRACE(c.star);
        java->ClearCalls();
        log.Clear();
        RatePopup& popup = Show();
        // No star has index 5, so that case confirms the popup just as it opened.
        if (c.star != 5)
            popup.OnClickStar(c.star);
        Confirm(popup);
        EXPECT_EQ(RateEvents(),
                  std::vector<std::string>{"{\"star\":\"" + std::to_string(c.star) + "\"}"});
        EXPECT_EQ(CallCount("OpenRate"), c.store ? 1 : 0);
        // The marker line appears exactly when the store is not opened, so each case must take one
        // branch and not the other.
        EXPECT_EQ(log.Count("~~~~~~~~~~~~~") > 0, !c.store);
        EXPECT_TRUE(StackedPopups().empty()) << "the confirm button hides it";
    }
}

// Back hides the popup without running the confirm handler, so there is no event and no store, yet
// the flag set by the show remains.
TEST_F(RatePopupTest, ClosingWithBackLogsNothingButStaysShown) {
    Show();
    PopupStacks::OnBackPressed();
    Frames(kSettleFrames);
    EXPECT_TRUE(RateEvents().empty());
    EXPECT_EQ(CallCount("OpenRate"), 0);
    EXPECT_TRUE(Service<GameDataController>().IsShowRatingPopup());
}

}  // namespace
