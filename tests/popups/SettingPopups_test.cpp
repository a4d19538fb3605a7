/*
 * Runs the settings and language popups on the app's own screens. The settings are opened through
 * their button and changed by clicks and touches, and each change is followed into the saved data,
 * the sound player, the log or the Java calls. The saved data leads: a show copies it into the
 * controls and applies it, through the same handlers that a change by hand uses. The language
 * tests stack their popup directly and check both its entries and a text outside it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "data/GameDataController.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/render/CanvasScene.h"
#include "platform/scene/Transform.h"
#include "platform/text/Localization.h"
#include "platform/text/SetLanguage.h"
#include "platform/text/Text.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UIToggle.h"
#include "platform/ui/UIToggleGroup.h"
#include "popups/LocalizationPopup.h"
#include "popups/PopupsFixture.h"
#include "popups/SettingButton.h"
#include "popups/SettingPopup.h"

namespace {

class SettingPopupTest : public PopupsFixture {
protected:
    // Opens the popup through the button's handler and finds it among the active objects at once,
    // before a frame has passed. The show may still be running when this returns, so the tests
    // that click inside the popup let frames pass first.
    SettingPopup& OpenSettings() {
        auto* button = engine->FindActiveObject("settingButton");
        EXPECT_NE(button, nullptr);
        button->GetComponent<SettingButton>()->OnClick();
        platform::GameObject* popup = engine->FindActiveObject("SettingPopup");
        EXPECT_NE(popup, nullptr);
        return *popup->GetComponent<SettingPopup>();
    }
    GameDataController& Data() { return Service<GameDataController>(); }
    // Asks the sound player and not the saved flag, so the mute is checked where it takes effect.
    bool Muted() { return engine->GetBackends().Resolve<platform::SoundPlayer>().IsMuted(); }
};

// Vibration is saved as off beforehand, so one switch differs from the other two and a popup that
// simply turned all three on would fail. The log lines show that each handler ran once although
// nobody touched a switch.
TEST_F(SettingPopupTest, EveryShowWritesTheSavedFlagsBackThroughTheHandlers) {
    StartScreens();
    Data().OnVibrateChange(false);
    // Drops what was logged so far, so the counts below belong to the show alone.
    log.Clear();
    SettingPopup& popup = OpenSettings();
    EXPECT_TRUE(popup.soundToggle->IsOn());
    EXPECT_FALSE(popup.vibrationToggle->IsOn());
    EXPECT_TRUE(popup.flashToggle->IsOn());
    EXPECT_EQ(log.Count("Sound On"), 1u);
    EXPECT_EQ(log.Count("Vibration Off"), 1u);
    EXPECT_EQ(log.Count("flashToggle On"), 1u);
    EXPECT_FALSE(Muted());
    EXPECT_EQ(PopupStacks::CurrentActive(), 1);
}

// The switches start on, so two clicks take each one off and on again and leave it as it was
// found.
TEST_F(SettingPopupTest, EachSwitchWritesItsFlagAtOnceAndSoundMutes) {
    StartScreens();
    SettingPopup& popup = OpenSettings();
    Frames(kSettleFrames);
    struct Case {
        platform::UIToggle* toggle;
        const char* offLine;
        const char* onLine;
        // A pointer to the getter lets one loop check three different flags; it is called on the
        // data object as (Data().*c.flag)().
        bool (GameDataController::*flag)() const;
    };
    const Case cases[] = {
        {popup.soundToggle, "Sound Off", "Sound On", &GameDataController::IsSoundOn},
        {popup.vibrationToggle, "Vibration Off", "Vibration On", &GameDataController::IsVibrateOn},
        {popup.flashToggle, "flashToggle Off", "flashToggle On", &GameDataController::IsFlashOn},
    };
    for (const Case& c : cases) {
        log.Clear();
        Click(*c.toggle);
        EXPECT_EQ(log.Count(c.offLine), 1u);
        EXPECT_FALSE((Data().*c.flag)());
        Click(*c.toggle);
        EXPECT_EQ(log.Count(c.onLine), 1u);
        EXPECT_TRUE((Data().*c.flag)());
    }
    // The loop left the sound on, so this single click turns it off.
    Click(*popup.soundToggle);
    EXPECT_TRUE(Muted()) << "sound off mutes the sound effects at once";
}

// A tap along the volume slider: the level is heard at once, shown as a per cent and saved
// when the finger lifts; the next show puts the slider where the saved level is.
TEST_F(SettingPopupTest, TheVolumeSliderSetsTheLevelOfEverySoundAndSavesIt) {
    StartScreens();
    SettingPopup& popup = OpenSettings();
    Frames(kSettleFrames);
    ASSERT_NE(popup.volumeSlider, nullptr);
    ASSERT_NE(popup.volumeValue, nullptr);
    EXPECT_FLOAT_EQ(popup.volumeSlider->Value(), 1.0f) << "a new player's level is full";
    EXPECT_EQ(popup.volumeValue->GetText(), "100%");
    const platform::RectTransform& track = *popup.volumeSlider->GetGameObject().GetRectTransform();
    const platform::Rect area = track.LocalRect();
    const platform::ScreenMapping screen =
        platform::ScreenMapping::For(engine->ScreenWidth(), engine->ScreenHeight());
    auto& sound = engine->GetBackends().Resolve<platform::SoundPlayer>();
    auto& pointer = platform::PointerDispatcher::Of(*engine);
    struct Case {
        float along = 0;
        int32_t percent = 0;
        const char* shown = "";
    };
    // The two ends of the track and one point that is not the middle: at a quarter, a slider that
    // ran backwards would show 75% and be caught, while at the half both directions would read the
    // same.
    for (const Case& c : {Case{0.25f, 25, "25%"}, Case{0.0f, 0, "0%"}, Case{1.0f, 100, "100%"}}) {
        log.Clear();
        // The dispatcher takes screen points, so the touch is worked out in steps: a share of the
        // track's width at half its height, then through the world matrix to the canvas, then
        // through the mapping to the screen. For 0.25 that starts at area.x plus a quarter of the
        // width.
        const platform::Vec2 at = screen.CanvasToScreen(
            track.WorldMatrix().Apply({area.x + area.width * c.along, area.y + area.height / 2}));
        pointer.Handle(platform::PointerPhase::Down, at);
        // Allows a little over one per cent of difference, since the level comes from a point that
        // went through two conversions.
        EXPECT_NEAR(sound.Volume(), static_cast<float>(c.percent) / 100, 0.011f) << c.along;
        EXPECT_FALSE(log.Contains("Volume ")) << "nothing is saved while the finger is down";
        pointer.Handle(platform::PointerPhase::Up, at);
        EXPECT_EQ(popup.volumeValue->GetText(), c.shown);
        EXPECT_EQ(log.Count("Volume " + std::to_string(c.percent)), 1u) << c.along;
        EXPECT_EQ(Data().GetSoundVolume(), c.percent);
    }
    // Sets the saved level and the slider apart, 40 against 0.9, so the next show has to choose.
    // It must take the saved one and bring the sound to 0.4.
    Data().OnSoundVolumeChange(40);
    popup.volumeSlider->SetValue(0.9f);
    OpenSettings();
    EXPECT_NEAR(sound.Volume(), 0.4f, 1e-5f) << "a show applies the saved level";
}

TEST_F(SettingPopupTest, WhereAllowedTheMediumRectangleTakesTheBannersPlace) {
    StartScreens();
    // The order matters: the allowed round comes last, so the calls still recorded after the loop
    // include its ShowMRECT, whose position is checked there.
    for (const bool allowed : {false, true}) {
        java->SetBoolAnswer("IsShowSettingAd", allowed);
        java->ClearCalls();
        SettingPopup& popup = OpenSettings();
        Frames(kSettleFrames);
        Click(*popup.closeButton);
        Frames(kSettleFrames);
        const auto calls = CallsAmong({"HideBanner", "ShowMRECT", "HideMRECT", "ShowBanner"});
        if (allowed) {
            EXPECT_EQ(calls, (std::vector<std::string>{"HideBanner", "ShowMRECT", "HideMRECT",
                                                       "ShowBanner"}));
        } else {
            EXPECT_TRUE(calls.empty());
        }
    }
    for (const auto& call : java->Calls()) {
        if (call.method == "ShowMRECT") {
            EXPECT_EQ(std::get<int32_t>(call.args[0]), GameConstants::MREC_SETTING_POS);
        }
    }
}

// One popup is left once both animations have settled. A count of 2 would mean that the languages
// had been stacked on top of settings that stayed up.
TEST_F(SettingPopupTest, TheLanguageButtonReplacesTheSettingsWithTheLanguages) {
    StartScreens();
    SettingPopup& popup = OpenSettings();
    Frames(kSettleFrames);
    Click(*popup.languageButton);
    Frames(kSettleFrames);
    EXPECT_EQ(engine->FindActiveObject("SettingPopup"), nullptr);
    EXPECT_NE(engine->FindActiveObject("LanguagePopup"), nullptr);
    EXPECT_EQ(PopupStacks::CurrentActive(), 1);
}

class LocalizationPopupTest : public PopupsFixture {
protected:
    platform::Localization& Languages() {
        return engine->GetBackends().Resolve<platform::Localization>();
    }
};

// Setting up the toggles must not pass for a choice: the toggle of the current language is lit,
// which logs "isOn : True", yet the language stays English. A later click on another toggle does
// apply its language.
TEST_F(LocalizationPopupTest, OnlyTheCurrentLanguageIsLitAndAnotherToggleAppliesItsLanguage) {
    StartScreens();
    auto& popup = StackPopup<LocalizationPopup>(GameConstants::LANGUAGE_POPUP);
    Frames(2);  // the first activation, then the one-frame wait
    // The loop below pairs entries and toggles by index, so lists of different lengths have to end
    // the test here.
    ASSERT_EQ(popup.SetLanguages().size(), popup._toggles.size());
    EXPECT_EQ(popup._toggleGroup->Mode(), platform::ToggleGroupMode::OneToggleOnEnforced);
    EXPECT_TRUE(log.Contains("~~~~~~~~~~~~~ _PostInit"));
    EXPECT_EQ(Languages().CurrentLanguage(), "English") << "setting up applies nothing";
    size_t lit = 0;
    platform::UIToggle* german = nullptr;
    for (size_t i = 0; i < popup._toggles.size(); ++i) {
        const std::string& name = popup.SetLanguages()[i]->Language();
        EXPECT_EQ(popup._toggles[i]->IsOn(), name == "English") << name;
        // A bool adds 0 or 1, so lit ends as the number of toggles that are on.
        lit += popup._toggles[i]->IsOn();
        // Found by the language's name and not by a fixed index, so the order of the list may
        // change.
        if (name == "Deutsch")
            german = popup._toggles[i];
    }
    EXPECT_EQ(lit, 1u);
    EXPECT_TRUE(log.Contains("isOn : True"));
    ASSERT_NE(german, nullptr);

    // This text belongs to the mode view and not to the popup, so it shows whether a new language
    // reaches the rest of the screen.
    const auto* title = View(GameConstants::SELECT_MODE_VIEW_NAME)
                            .GetGameObject()
                            .FindPath("title")
                            ->GetComponent<platform::Text>();
    // A copy, because the same text component is read again after the click and its content will
    // have changed by then.
    const std::string english = title->GetText();
    Frames(kSettleFrames);
    Click(*german);
    EXPECT_EQ(Languages().CurrentLanguage(), "Deutsch");
    EXPECT_EQ(popup._toggleGroup->FirstOn(), german);
    EXPECT_NE(title->GetText(), english) << "every localized text follows";
    EXPECT_EQ(title->GetText(), Languages().GetTermTranslation("key_select_mode"));
}

// No entry may have an alignment of its own, so the names share one left edge and form a straight
// column.
TEST_F(LocalizationPopupTest, EveryLanguageNameLinesUpAlikeWhateverItsScript) {
    StartScreens();
    auto& popup = StackPopup<LocalizationPopup>(GameConstants::LANGUAGE_POPUP);
    Frames(2);
    // An empty list would let the loop pass without checking anything.
    ASSERT_FALSE(popup.SetLanguages().empty());
    for (const platform::SetLanguage* entry : popup.SetLanguages()) {
        const platform::GameObject* name = entry->GetGameObject().FindPath("name");
        ASSERT_NE(name, nullptr) << entry->Language();
        const auto* text = name->GetComponent<platform::Text>();
        ASSERT_NE(text, nullptr) << entry->Language();
        EXPECT_EQ(text->Style().alignment, platform::TextAlignment::MiddleLeft)
            << entry->Language();
    }
}

}  // namespace
