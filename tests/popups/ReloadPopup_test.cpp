/*
 * Checks the reload popup on the running gun screen: the gun picture and texts it is given, the ad
 * it swaps in while it is up, and what its button sets off. Results come from two records, a
 * counter fed by a subscription to ReloadGunEvent and the list of calls made to the Java layer. A
 * press on the button must publish one reload whether or not an ad is available, while closing
 * with back publishes none.
 */
#include "popups/ReloadPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsHelper.h"
#include "core/GameEvents.h"
#include "gun/GunFixture.h"
#include "platform/assets/Sprite.h"
#include "platform/render/Image.h"
#include "platform/text/Localize.h"
#include "platform/ui/UIButton.h"
#include "popups/KeepCurrent.h"

namespace {

class ReloadPopupTest : public GunScreenFixture {
protected:
    // The hub is looked up after the screen has started. The handler captures this and counts into
    // the fixture, so the subscription must not outlive it.
    void SetUp() override {
        StartScreen();
        reloads = Service<platform::IMessageHub>().Subscribe<ReloadGunEvent>(
            [this](const ReloadGunEvent&) { ++published; });
    }
    // Ends the subscription before the base class takes the screen down.
    void TearDown() override {
        reloads.Dispose();
        GunScreenFixture::TearDown();
    }

    // Waits out the show animation, so a press or hide that follows meets a popup that is fully
    // up.
    ReloadPopup& Show() {
        platform::UIPopup* popup = platform::UIPopup::GetPopup(*engine, "ReloadPopup");
        EXPECT_NE(popup, nullptr);
        static const KeepCurrent keep;
        PopupStacks::AddPopupToStack(*popup, keep, PopupStacks::POPUP_SORTING_ORDER,
                                     PopupStacks::NONE_CATEGORY);
        Frames(kSettleFrames);
        return *popup->GetGameObject().GetComponent<ReloadPopup>();
    }
    void PressReload(ReloadPopup& popup) {
        platform::UIButton* button = popup.refPopup->Buttons().front();
        button->PointerDown();
        button->PointerUp(true);
        Frames(kSettleFrames);
    }
    // Matches on part of the name, so HideBanner and ShowMRECT are both kept while ShowInterAds is
    // left out.
    std::vector<std::string> BannerCalls() const {
        std::vector<std::string> calls;
        for (const auto& call : java->Calls()) {
            if (call.method.find("Banner") != std::string::npos ||
                call.method.find("MRECT") != std::string::npos)
                calls.push_back(call.method);
        }
        return calls;
    }

    platform::SubscriptionToken reloads;
    // Counts the reload events of the whole test, unless a case sets it back to 0.
    int published = 0;
};

// Both guns are turned by -90 about z and differ in x: gun 25 gets 180 and gun 50 gets 0. The
// picture's rectangle takes the native size of the gun's sprite.
TEST_F(ReloadPopupTest, TheGunShowsTurnedAsItsTypeWants) {
    struct Case {
        int32_t gun;
        float x;
    };
    ReloadPopup& popup = Show();
    for (const Case& c : {Case{25, 180}, Case{50, 0}}) {
        const GunConfig& gun = MakeGun(c.gun, 10, 2);
        popup.SetGunVisual(gun);
        EXPECT_EQ(popup.gunImage->sprite, gun.visual);
        EXPECT_EQ(popup.gunImage->GetTransform().LocalEulerAngles(), (platform::Vec3{c.x, 0, -90}));
        EXPECT_EQ(popup.gunImage->GetRect()->sizeDelta, gun.visual->nativeSize);
    }
}

// The keys are told apart by their place in the array alone, so a caller that changes the order
// changes which label gets which text.
TEST_F(ReloadPopupTest, TheThreeKeysGoToTitleMessageAndButton) {
    ReloadPopup& popup = Show();
    static constexpr std::string_view keys[] = {"key_out_of_energy", "key_recharge_message",
                                                "key_recharge"};
    popup.SetKeyTerm(keys);
    EXPECT_EQ(popup._titleLocalize->Term(), "key_out_of_energy");
    EXPECT_EQ(popup._messageLocalize->Term(), "key_recharge_message");
    EXPECT_EQ(popup._buttonLocalize->Term(), "key_recharge");
}

// One round is a show and a hide. When allowed it makes four calls in a fixed order: the banner
// goes before the rectangle appears, and the rectangle goes before the banner returns. When not
// allowed, neither is touched and the list stays empty.
TEST_F(ReloadPopupTest, TheMediumRectangleTakesTheBannersPlaceOnlyWhenAllowed) {
    struct Case {
        bool allowed;
        std::vector<std::string> calls;
    };
    for (const Case& c :
         {Case{false, {}}, Case{true, {"HideBanner", "ShowMRECT", "HideMRECT", "ShowBanner"}}}) {
        SCOPED_TRACE(c.allowed);
        java->SetBoolAnswer("IsShowReloadAd", c.allowed);
        java->ClearCalls();
        ReloadPopup& popup = Show();
        popup.refPopup->Hide();
        Frames(kSettleFrames);
        EXPECT_EQ(BannerCalls(), c.calls);
    }
}

TEST_F(ReloadPopupTest, TheButtonRequestsAnInterstitialPublishesOneReloadAndHides) {
    for (const bool available : {true, false}) {
        SCOPED_TRACE(available);
        java->SetBoolAnswer("IsInterAdsAvailable", available);
        java->ClearCalls();
        // Without this the second round would see 2 events instead of 1.
        published = 0;
        PressReload(Show());
        EXPECT_EQ(published, 1);
        EXPECT_EQ(CallCount("ShowInterAds"), available ? 1 : 0);
        // The request is pending in both rounds, even when no ad was available and ShowInterAds
        // was not called.
        EXPECT_TRUE(Service<AdsHelper>().HasPendingAction(GameConstants::RELOAD_ADS_REQUEST_CODE));
        EXPECT_TRUE(StackedPopups().empty());
    }
}

TEST_F(ReloadPopupTest, ClosingItAnyOtherWayPublishesNothing) {
    Show();
    PopupStacks::OnBackPressed();
    Frames(kSettleFrames);
    EXPECT_TRUE(StackedPopups().empty());
    EXPECT_EQ(published, 0);
}

}  // namespace
