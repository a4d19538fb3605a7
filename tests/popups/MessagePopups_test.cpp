#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIPath.h"
#include "popups/AlertPopup.h"
#include "popups/KeepCurrent.h"
#include "views/ScreensFixture.h"

namespace {

class MessagePopupsTest : public ScreensFixture {
protected:
    void SetUp() override { StartScreens(); }

    platform::UIPopup& Stack(std::string_view name) {
        platform::UIPopup* popup = platform::UIPopup::GetPopup(*engine, name);
        EXPECT_NE(popup, nullptr) << name;
        PopupStacks::AddPopupToStack(*popup, KeepCurrent(), PopupStacks::POPUP_SORTING_ORDER,
                                     PopupStacks::NONE_CATEGORY);
        return *popup;
    }

    // A finger down and up on the control's centre, as the script runner taps.
    void Tap(std::string_view path) {
        platform::GameObject* object = platform::FindUIPath(*engine, path);
        ASSERT_NE(object, nullptr) << path;
        const platform::Vec2 at = platform::ScreenCentre(*engine, *object);
        auto& pointer = platform::PointerDispatcher::Of(*engine);
        pointer.Handle(platform::PointerPhase::Down, at);
        pointer.Handle(platform::PointerPhase::Up, at);
    }
};

TEST_F(MessagePopupsTest, EveryPopupButTheLostInternetOneClosesOnTheBackButton) {
    struct Case {
        std::string_view name;
        bool closesOnBack;
    };
    const Case cases[] = {{GameConstants::COMMON_POPUP_NAME, true},
                          {GameConstants::POPUP_ALERT_NAME, true},
                          {GameConstants::POPUP_LOST_INTERNET_NAME, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        platform::Ref<platform::UIPopup> popup(&Stack(c.name));
        Frames(kSettleFrames);
        Back();
        Frames(kSettleFrames);
        EXPECT_EQ(!popup, c.closesOnBack);
        EXPECT_EQ(PopupStacks::HasPopupBeingShown(), !c.closesOnBack);
        PopupStacks::HideAllPopupOfStack(PopupStacks::NONE_CATEGORY);
        Frames(kSettleFrames);
    }
}

TEST_F(MessagePopupsTest, TheCommonPopupsButtonClosesIt) {
    platform::Ref<platform::UIPopup> popup(&Stack(GameConstants::COMMON_POPUP_NAME));
    Frames(kSettleFrames);
    Tap("CommonMessagePopup/closeButton");
    Frames(kSettleFrames);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(PopupStacks::HasPopupBeingShown());
}

TEST_F(MessagePopupsTest, TheAlertsConfirmRunsItsActionOnceAndClosesCancelOnlyCloses) {
    struct Case {
        const char* button;
        int expectedRuns;
    };
    for (const Case& c : {Case{"confirmButton", 1}, Case{"cancelButton", 0}}) {
        SCOPED_TRACE(c.button);
        platform::UIPopup* popup = platform::UIPopup::GetPopup(*engine, "AlertPopup");
        ASSERT_NE(popup, nullptr);
        int runs = 0;
        popup->GetComponent<AlertPopup>()->SetConfirmButton([&runs] { ++runs; });
        PopupStacks::AddPopupToStack(*popup, KeepCurrent(), 3276, "None");
        platform::Ref<platform::UIPopup> shown(popup);
        Frames(kSettleFrames);
        Tap(std::string("AlertPopup/") + c.button);
        Frames(kSettleFrames);
        EXPECT_EQ(runs, c.expectedRuns);
        EXPECT_FALSE(shown);
    }
}

TEST_F(MessagePopupsTest, TheLostInternetButtonOpensTheSettingsAndTheDialogStays) {
    platform::Ref<platform::UIPopup> popup(&Stack(GameConstants::POPUP_LOST_INTERNET_NAME));
    Frames(kSettleFrames);
    java->ClearCalls();
    Tap("LostInternetPopup/openSettingButton");
    Frames(kSettleFrames);
    EXPECT_EQ(java->MethodNames(), std::vector<std::string>{"OpenInternetSetting"});
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->IsVisible());
}

}  // namespace
