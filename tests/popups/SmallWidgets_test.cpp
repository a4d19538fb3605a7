/*
 * Tests four small pieces that share a fixture and little else: a click sound, a login form, a
 * translated progress label and the weapon unlock popup. The objects for the sound and the label
 * are put together in code, while the two popups are stacked by name in the running app. Results
 * are read from a sound player that counts its plays, from the text components, from the log and
 * from the recorded Java calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameConstants.h"
#include "data/GunConfig.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/NullSoundPlayer.h"
#include "platform/render/Image.h"
#include "platform/text/BidiText.h"
#include "platform/text/Localization.h"
#include "platform/text/Localize.h"
#include "platform/text/Text.h"
#include "platform/ui/ProgressTextTarget.h"
#include "platform/ui/Progressor.h"
#include "platform/ui/TextInputField.h"
#include "platform/ui/UIToggle.h"
#include "popups/ButtonClickSound.h"
#include "popups/LoginPopup.h"
#include "popups/PopupsFixture.h"
#include "popups/ProgressTargetLocalize.h"
#include "popups/UnlockNewWeaponPopup.h"

namespace {

class SmallWidgetsTest : public PopupsFixture {
protected:
    // The play counters belong to the null player, so the engine must be running with that one: a
    // dynamic_cast to a reference throws std::bad_cast for any other.
    platform::NullSoundPlayer& Sound() {
        return dynamic_cast<platform::NullSoundPlayer&>(
            engine->GetBackends().Resolve<platform::SoundPlayer>());
    }
    platform::GameObject& MakeObject(const char* name) {
        return engine->CreateObject(name, nullptr, platform::TransformKind::Rect);
    }
};

TEST_F(SmallWidgetsTest, AClickSoundPlaysOnAReleaseOverTheControlUnlessMuted) {
    StartScreens();
    const platform::AudioClip* clip =
        engine->GetResources().Load<platform::AudioClip>("Sounds/UI/ButtonClick").Value();
    platform::GameObject& object = MakeObject("button");
    auto& button = object.AddComponent<platform::UIButton>();
    object.AddComponent<ButtonClickSound>().sound = clip;
    platform::GameObject& bare = MakeObject("bare");
    bare.AddComponent<ButtonClickSound>().sound = clip;  // no control: nothing happens
    platform::GameObject& toggleObject = MakeObject("toggle");
    auto& toggle = toggleObject.AddComponent<platform::UIToggle>();
    toggleObject.AddComponent<ButtonClickSound>().sound = clip;
    Frames();
    // A baseline is taken instead of expecting zero, as the running app may have played this clip
    // already. From here the release off the button adds nothing, and the button and the toggle
    // add one each.
    const int64_t before = Sound().PlayCount(*clip);
    // The clip must be loaded before the first press, so that a click does not have to wait for
    // it.
    EXPECT_TRUE(Sound().IsLoaded(*clip));
    button.PointerDown();
    button.PointerUp(false);  // slid off
    EXPECT_EQ(Sound().PlayCount(*clip), before);
    Click(button);
    Click(toggle);
    EXPECT_EQ(Sound().PlayCount(*clip), before + 2);
    Sound().SetMute(true);
    // A second baseline, for audible plays alone: it must stand still while muted and go up by one
    // after the mute is lifted.
    const int64_t audible = Sound().AudiblePlayCount();
    Click(button);
    EXPECT_EQ(Sound().AudiblePlayCount(), audible) << "silent while muted";
    Sound().SetMute(false);
    Click(button);
    EXPECT_EQ(Sound().AudiblePlayCount(), audible + 1);
}

TEST_F(SmallWidgetsTest, TheLoginFormAsksForAnEmailAndMasksThePassword) {
    StartScreens();
    auto& login = StackPopup<LoginPopup>("LoginPopup");
    Frames();
    platform::TextInputField& user = *login.usernameTextField;
    platform::TextInputField& password = *login.passwordTextField;
    EXPECT_EQ(user.ContentType(), platform::InputContentType::EmailAddress);
    EXPECT_EQ(user.Keyboard(), platform::KeyboardType::EmailAddress);
    EXPECT_EQ(password.ContentType(), platform::InputContentType::Password);
    EXPECT_EQ(dynamic_cast<platform::Text*>(user.placeholder)->GetText(),
              "Enter username or email");
    EXPECT_EQ(dynamic_cast<platform::Text*>(password.placeholder)->GetText(), "Enter Password");
    EXPECT_TRUE(user.placeholder->GetGameObject().ActiveSelf()) << "shown while empty";

    Click(password);
    EXPECT_TRUE(password.IsFocused());
    // Focused() is static and gives a single field, so the focus is held in one place for the
    // whole form.
    EXPECT_EQ(platform::TextInputField::Focused(), &password);
    password.InsertText("pässwörd");
    EXPECT_EQ(password.GetText(), "pässwörd");
    // One star for each character, not for each byte: in UTF-8 ä and ö take two bytes each, so
    // this text has 8 characters in 10 bytes, and a mask counted in bytes would be two stars too
    // long.
    EXPECT_EQ(password.textComponent->GetText(), "********");
    EXPECT_FALSE(password.placeholder->GetGameObject().ActiveSelf());
    password.DeleteBackward();
    EXPECT_EQ(password.GetText(), "pässwör");
    // The email field draws its text as it is, unlike the password field, where the drawn text and
    // the content differ.
    user.SetText("me@example.org");
    EXPECT_EQ(user.textComponent->GetText(), "me@example.org");
}

TEST_F(SmallWidgetsTest, TheProgressTextReadsTheTranslatedWordOnceAndThePercentage) {
    StartScreens();
    // A right-to-left line is prepared for display as a whole, number included: the prefix
    // prepared alone and the number put after it would come out with its digits reversed.
    struct Case {
        const char* language;
        std::string shown;
    };
    const Case cases[] = {
        {"en", "Loading... 59%"},
        {"ar", platform::BidiText::ToRightToLeftRun("جارٍ التحميل... 59%")},
    };
    auto& localization = engine->GetBackends().Resolve<platform::Localization>();
    for (const Case& c : cases) {
        localization.SetCurrentLanguage(c.language);
        platform::GameObject& object = MakeObject(c.language);
        // The object stays inactive until the bar, the label and both helpers are in place with
        // their fields set, so none of them is activated before the others exist.
        object.SetActive(false);
        auto& bar = object.AddComponent<platform::Progressor>();
        auto& label = object.AddComponent<platform::Text>();
        object.AddComponent<platform::ProgressTextTarget>().text = &label;
        object.AddComponent<ProgressTargetLocalize>()._localizedString = "key_loading";
        object.SetActive(true);
        Frames();
        // As a float, 0.59 is stored slightly too low, so a label that cut the percentage off
        // instead of rounding it would read 58%.
        bar.SetProgressAt(0.59f);
        EXPECT_EQ(label.GetText(), c.shown) << c.language;
    }
    // With an empty prefix the number stands alone, and full progress reads 100%.
    EXPECT_EQ(platform::ProgressTextTarget::Format("", 1.0f), "100%");

    // This object has nothing but the localizer, which must log the lack once and carry on. The
    // log is not cleared first, so the count of 1 also shows that the two complete objects above
    // logged no such line.
    platform::GameObject& lone = MakeObject("lone");
    lone.AddComponent<ProgressTargetLocalize>()._localizedString = "key_loading";
    Frames();
    EXPECT_EQ(log.Count("Missing component"), 1u);
}

// The code sent with the video request is 100 plus the gun's id, so 12 gives 112 and 52 gives 152.
// The turn about x depends on the gun: 180 for the two SPECIAL ones and 0 for the STUN one.
TEST_F(SmallWidgetsTest, TheUnlockPopupShowsItsGunAndAsksForOneHundredPlusItsId) {
    StartScreens();
    java->SetBoolAnswer("IsRewardedVideoAvailable", true);
    struct Case {
        int32_t id;
        GunType type;
        float x;
        int32_t code;
    };
    for (const Case c : {Case{0, GunType::SPECIAL, 180, 100}, Case{12, GunType::SPECIAL, 180, 112},
                         Case{52, GunType::STUN, 0, 152}}) {
        // A local of this round, which lives until the popup has been clicked and has hidden, so
        // the popup can read it for as long as it is up.
        GunConfig gun;
        gun.id = c.id;
        gun.type = c.type;
        // The same sprite serves all three guns, which is why the expected size is 240 by 480 in
        // each round.
        gun.visual = engine->GetResources().Load<platform::Sprite>("Sprites/Guns/Stun_52").Value();
        auto& popup = StackPopup<UnlockNewWeaponPopup>(GameConstants::POPUP_UNLOCK_NAME);
        popup.Init(gun);
        Frames(kSettleFrames);
        EXPECT_EQ(popup.gunName->GetComponent<platform::Localize>()->Term(),
                  "key_gun_name_" + std::to_string(c.id));
        EXPECT_EQ(popup.gunVisual->GetTransform().LocalEulerAngles(),
                  (platform::Vec3{c.x, 0, -90}));
        EXPECT_EQ(popup.gunVisual->GetRect()->sizeDelta, (platform::Vec2{240, 480}));
        java->ClearCalls();
        Click(*popup.unlockButton);
        Frames(kSettleFrames);
        ASSERT_FALSE(java->Calls().empty());
        // No case expects -1, so a round without a ShowVideoAds call fails. If there were several
        // such calls, the last one would be compared.
        int32_t asked = -1;
        for (const auto& call : java->Calls()) {
            if (call.method == "ShowVideoAds")
                asked = std::get<int32_t>(call.args[1]);
        }
        EXPECT_EQ(asked, c.code);
        EXPECT_EQ(PopupStacks::CurrentActive(), 0) << "the popup hid at once";
    }
}

}  // namespace
