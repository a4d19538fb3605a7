#include "gun/GunViewController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "gun/CatalogueGuns.h"
#include "gun/GunFixture.h"
#include "platform/messaging/MessageHub.h"
#include "platform/text/Localize.h"
#include "platform/text/Text.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/Progressor.h"
#include "platform/ui/UIToggle.h"
#include "popups/RatePopup.h"
#include "popups/ReloadPopup.h"

namespace {

class GunViewControllerTest : public GunScreenFixture {
protected:
    void SetUp() override { StartScreen(); }

    bool Shown(platform::GameObject* object) const { return object && object->ActiveSelf(); }
    void Hold(double seconds) {
        Press();
        for (long i = 0; i < std::lround(seconds * 60); ++i)
            Frames(1);
        Release();
    }
    void PublishReload() {
        Service<platform::IMessageHub>().Publish(ReloadGunEvent(this));
        Frames(1);
    }
};

// A tap shorter than the polling period used to end before the next poll and fire nothing.
TEST_F(GunViewControllerTest, ATapFiresAtOnceInTheFrameOfThePress) {
    const GunConfig& gun = MakeGun(kMarksmanRifle, 10, 2.0f);
    GunViewController& screen = Open(gun);
    Press();
    EXPECT_EQ(ShotPlays(gun), 1) << "the press itself shoots";
    Release();
    Frames(10);
    EXPECT_EQ(ShotPlays(gun), 1);
    EXPECT_EQ(screen.CurrentGun()->CurrentEnergy(), 9);
    // Each tap clears the rate limit on release, so quick taps each shoot.
    for (int tap = 0; tap < 3; ++tap) {
        Press();
        Release();
        Frames(1);
    }
    EXPECT_EQ(ShotPlays(gun), 4);
}

TEST_F(GunViewControllerTest, HoldingATenShotGunEmptiesItAndOffersTheReloadOnce) {
    const GunConfig& gun = MakeGun(kMarksmanRifle, 10, 2.0f);
    GunViewController& screen = Open(gun);
    auto* counter = screen.bulletCountText;
    Press();
    Frames(60 * 5);
    EXPECT_EQ(ShotPlays(gun), 10) << "ten shots about 0.5 s apart";
    EXPECT_EQ(counter->GetText(), "0");
    EXPECT_FALSE(screen.IsFiring()) << "the empty gun stops the holding";
    Frames(60);
    Release();
    EXPECT_EQ(ShotPlays(gun), 10);
    EXPECT_EQ(Plays(gun.sounds.dryFire), 0) << "the last shot is no press on an empty gun";
    ASSERT_EQ(StackedPopups(), std::vector<std::string>{"ReloadPopup"});
    auto* reload = TopPopup<ReloadPopup>();
    ASSERT_NE(reload, nullptr);
    EXPECT_EQ(reload->_titleLocalize->Term(), "key_out_of_ammo");
    EXPECT_EQ(reload->_messageLocalize->Term(), "key_reload_message");
    EXPECT_EQ(reload->_buttonLocalize->Term(), "key_reload");
}

// The counter's digits are made ready when a firearm is set up, whatever its magazine, and none
// for a stun gun, which shows no count.
TEST_F(GunViewControllerTest, TheCountersDigitsAreReadyBeforeTheFirstShot) {
    const std::vector<std::string> digits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    struct Case {
        int32_t gun;
        int32_t magazine;
        bool ready;
    };
    for (const Case& c : {Case{kMarksmanRifle, 10, true}, Case{kMarksmanRifle, 1500, true},
                          Case{kStunPen, 100, false}}) {
        GunViewController& screen = Open(MakeGun(c.gun, c.magazine, 2.0f));
        EXPECT_EQ(screen.bulletCountText->UpcomingTexts(),
                  c.ready ? digits : std::vector<std::string>{})
            << c.gun << " with " << c.magazine;
        EXPECT_EQ(ShotsOnScreen(), 0) << "before the first shot";
        Close();
    }
}

TEST_F(GunViewControllerTest, ReloadRefillsAndTheFirstOneOnlyAsksForARating) {
    GunViewController& screen = Open(MakeGun(kMarksmanRifle, 10, 2.0f));
    for (int shot = 0; shot < 3; ++shot) {
        Press();
        Release();
    }
    PublishReload();
    EXPECT_EQ(screen.CurrentGun()->CurrentEnergy(), 10);
    EXPECT_EQ(screen.bulletCountText->GetText(), "10");
    EXPECT_EQ(StackedPopups(), std::vector<std::string>{"RatePopup"});
    EXPECT_TRUE(Service<GameDataController>().IsShowRatingPopup());
    PopupStacks::HideAllPopupOfStack(PopupStacks::NONE_CATEGORY);
    Frames(kSettleFrames);
    PublishReload();
    EXPECT_TRUE(StackedPopups().empty()) << "the rating is asked for once per installation";
}

// The gun closed without reloading stays empty: a new press does not shoot and brings the
// reload offer back.
TEST_F(GunViewControllerTest, PressingAnEmptyGunOnlyBringsTheReloadBack) {
    const GunConfig& gun = MakeGun(kMarksmanRifle, 2, 2.0f);
    GunViewController& screen = Open(gun);
    Hold(2);
    ASSERT_EQ(StackedPopups(), std::vector<std::string>{"ReloadPopup"});
    PopupStacks::HideTopPopupOfStack(PopupStacks::NONE_CATEGORY);
    Frames(kSettleFrames);
    ASSERT_TRUE(StackedPopups().empty());
    Press();
    Release();
    EXPECT_EQ(ShotPlays(gun), 2);
    EXPECT_EQ(Plays(gun.sounds.dryFire), 1) << "the press clicks dry";
    EXPECT_EQ(screen.CurrentGun()->CurrentEnergy(), 0);
    EXPECT_EQ(StackedPopups(), std::vector<std::string>{"ReloadPopup"});
}

// Opening the screen chambers the gun, the reload plays the reload sound, and like every sound
// they pass the sound player's mute: played, but not heard.
TEST_F(GunViewControllerTest, OpeningChambersAndReloadingPlaysTheReloadBothUnderTheMute) {
    for (const bool muted : {false, true}) {
        SCOPED_TRACE(muted ? "muted" : "sound on");
        Sound().SetMute(muted);
        const GunConfig& gun = MakeGun(kMarksmanRifle, 10, 2.0f);
        ASSERT_NE(gun.sounds.chamber, nullptr);
        const int64_t chambers = Plays(gun.sounds.chamber);
        const int64_t reloads = Plays(gun.sounds.reload);
        const int64_t audible = Sound().AudiblePlayCount();
        Open(gun);
        EXPECT_EQ(Plays(gun.sounds.chamber), chambers + 1);
        Press();
        Release();
        PublishReload();
        EXPECT_EQ(Plays(gun.sounds.reload), reloads + 1);
        EXPECT_EQ(Sound().AudiblePlayCount(), muted ? audible : audible + 3)
            << "the chambering, the shot and the reload";
        PopupStacks::HideAllPopupOfStack(PopupStacks::NONE_CATEGORY);
        Frames(kSettleFrames);
        Close();
    }
}

TEST_F(GunViewControllerTest, EachTypeShowsItsOwnEnergyDisplayAndHint) {
    struct Case {
        int32_t gun;
        bool bar;
        bool colour;
        const char* hint;
    };
    for (const Case& c : {Case{kMarksmanRifle, false, false, "key_tap_to_fire"},
                          Case{kStunPen, true, true, "key_tap_to_shock"}}) {
        SCOPED_TRACE(c.gun);
        GunViewController& screen = Open(MakeGun(c.gun, 10, 2.0f));
        EXPECT_EQ(Shown(&screen.energyProgressor->GetGameObject()), c.bar);
        EXPECT_EQ(Shown(screen.bulletUi), !c.bar);
        EXPECT_EQ(Shown(&screen.colorPickToggle->GetGameObject()), c.colour);
        EXPECT_EQ(Shown(&screen._colorPicker->GetGameObject()), c.colour);
        EXPECT_TRUE(Shown(&screen.guildText->GetGameObject()));
        EXPECT_FALSE(Shown(screen.energyUi)) << "a gun never used shows the hint instead";
        EXPECT_EQ(screen.guildText->GetComponent<platform::Localize>()->Term(), c.hint);
        Press();
        Release();
        EXPECT_FALSE(Shown(&screen.guildText->GetGameObject()));
        EXPECT_TRUE(Shown(screen.energyUi));
        Close();
    }
}

TEST_F(GunViewControllerTest, TheStunGunsBarFollowsTheEnergy) {
    GunViewController& screen = Open(MakeGun(kStunPen, 4, 2.0f));
    Press();
    Release();
    Frames(kSettleFrames);
    EXPECT_FLOAT_EQ(screen.energyProgressor->Value(), 0.75f);
}

TEST_F(GunViewControllerTest, AUsedGunShowsItsEnergyAtOnce) {
    const GunConfig& gun = MakeGun(kMarksmanRifle, 10, 2.0f);
    Open(gun);
    Close();
    Service<platform::IMessageHub>().Flush();  // the use is recorded on the hub's worker
    GunViewController& screen = Open(gun);
    EXPECT_TRUE(Shown(screen.energyUi));
    EXPECT_FALSE(Shown(&screen.guildText->GetGameObject()));
}

TEST_F(GunViewControllerTest, SubscriptionsLastOneShowAndAReloadRefillsOnce) {
    const GunConfig& gun = MakeGun(kMarksmanRifle, 10, 2.0f);
    auto& hub = dynamic_cast<platform::MessageHub&>(Service<platform::IMessageHub>());
    Open(gun);
    Close();
    EXPECT_EQ(hub.SubscriberCount<ReloadGunEvent>(), 0u);
    GunViewController& screen = Open(gun);
    EXPECT_EQ(hub.SubscriberCount<ReloadGunEvent>(), 1u);
    EXPECT_EQ(hub.SubscriberCount<CameraPermissionGrantedEvent>(), 1u);
    EXPECT_EQ(hub.SubscriberCount<CameraPermissionDeniedEvent>(), 1u);
    Press();
    Release();
    PublishReload();
    EXPECT_EQ(screen.CurrentGun()->CurrentEnergy(), 10);
    EXPECT_EQ(StackedPopups().size(), 1u) << "one handler, one rating request";
}

TEST_F(GunViewControllerTest, AReloadWhileHiddenChangesNothing) {
    GunViewController& screen = Open(MakeGun(kMarksmanRifle, 10, 2.0f));
    Press();
    Release();
    GunController* gun = screen.CurrentGun();
    Close();
    PublishReload();
    EXPECT_EQ(gun->CurrentEnergy(), 9);
    EXPECT_TRUE(StackedPopups().empty());
}

TEST_F(GunViewControllerTest, HidingTheOverlayAlsoHidesTheBulletCounter) {
    GunViewController& screen = Open(MakeGun(kMarksmanRifle, 10, 2.0f));
    screen.hideUiButton->SetIsOn(false);
    EXPECT_FALSE(Shown(screen.allGameUi));
    EXPECT_FALSE(Shown(screen.bulletUi));
    screen.hideUiButton->SetIsOn(true);
    EXPECT_TRUE(Shown(screen.allGameUi));
    EXPECT_TRUE(Shown(screen.bulletUi));
}

TEST_F(GunViewControllerTest, HidingTheScreenGivesTheGunBackAndStopsTheSounds) {
    GunViewController& screen = Open(MakeGun(kMarksmanRifle, 10, 2.0f));
    platform::GameObject* gun = &screen.CurrentGun()->GetGameObject();
    const int64_t stops = Sound().StopAllCount();
    Close();
    EXPECT_FALSE(engine->GetPool().IsOut(*gun));
    EXPECT_EQ(Sound().StopAllCount(), stops + 1);
    EXPECT_EQ(screen.CurrentGun(), nullptr);
}

// Reopening the same gun within an effect's life used to bring back the last shot's muzzle
// effect and flash: they were parked with the gun and aged again once it came back.
TEST_F(GunViewControllerTest, ReopeningAGunShowsNoEffectOfTheVisitBefore) {
    const GunConfig& gun = MakeGun(kMarksmanRifle, 10, 2.0f);
    GunController* fired = Open(gun).CurrentGun();
    Press();
    Release();
    ASSERT_EQ(fired->FxInstances().size(), 2u) << "the muzzle effect and the flash";
    std::vector<platform::Ref<platform::GameObject>> effects;
    for (const FxInstance& fx : fired->FxInstances())
        effects.emplace_back(fx.instance);
    Close();
    for (const auto& effect : effects) {
        ASSERT_TRUE(effect);
        EXPECT_FALSE(engine->GetPool().IsOut(*effect.Get())) << "back in the pool at the hide";
    }
    // Within the effects' half second of life: no settling.
    Screen().Init(gun);
    Service<SimpleViewController>().OpenView(GameConstants::GUN_VIEW_NAME);
    Frames(1);
    GunController* reopened = Screen().CurrentGun();
    ASSERT_EQ(reopened, fired) << "the pool hands out the same gun";
    EXPECT_TRUE(reopened->FxInstances().empty());
    for (const auto& effect : effects)
        EXPECT_FALSE(effect->ActiveInHierarchy());
}

// The tutorial hand: at the scene origin with the first gun ever; the first press moves it to
// the camera toggle for 3 s; later openings show it there at once until the camera is opened.
class GunTutorialTest : public GunViewControllerTest {
protected:
    platform::Vec3 HandPosition(GunViewController& screen) {
        return screen.Hand()->GetTransform().Position();
    }
    // A hand given back to the pool still counts as present until it is destroyed, but it is
    // parked out of sight.
    static bool HandVisible(const GunViewController& screen) {
        return screen.Hand() && screen.Hand()->GetGameObject().ActiveInHierarchy();
    }
    platform::Vec3 AtToggle(GunViewController& screen) {
        const platform::Vec3 toggle = screen.showCamToggle->GetTransform().Position();
        return {toggle.x / 100 - 0.75f, toggle.y / 100 - 0.6f, 0};
    }
};

TEST_F(GunTutorialTest, TheFirstGunEverShowsTheHandAndThePressMovesItToTheCamera) {
    GunViewController& screen = Open(MakeGun(kMarksmanRifle, 10, 2.0f));
    ASSERT_NE(screen.Hand(), nullptr);
    EXPECT_EQ(HandPosition(screen), (platform::Vec3{0, 0, 0}));
    EXPECT_TRUE(Service<GameDataController>().IsPlayTut());
    Press();
    Release();
    ASSERT_NE(screen.Hand(), nullptr);
    const platform::Vec3 expected = AtToggle(screen);
    EXPECT_NEAR(HandPosition(screen).x, expected.x, 1e-4);
    EXPECT_NEAR(HandPosition(screen).y, expected.y, 1e-4);
    EXPECT_FLOAT_EQ(screen.Hand()->GetTransform().LocalEulerAngles().z, -90.0f);
    Frames(60 * 3 + 2);
    EXPECT_FALSE(HandVisible(screen)) << "gone after 3 s";
    // The next press gives the parked hand back again, which destroys it for good.
    Press();
    Release();
    Frames(1);
    EXPECT_EQ(screen.Hand(), nullptr);
}

// A right-to-left language mirrors the layout: the camera toggle is on the left, and the hand
// comes at it from its right, turned the other way.
TEST_F(GunTutorialTest, InAMirroredLayoutTheHandComesAtTheCameraFromTheOtherSide) {
    engine->SetMirrorsLayout(true);
    GunViewController& screen = Open(MakeGun(kMarksmanRifle, 10, 2.0f));
    Press();
    Release();
    ASSERT_NE(screen.Hand(), nullptr);
    const platform::Vec3 toggle = screen.showCamToggle->GetTransform().Position();
    EXPECT_LT(toggle.x, 0) << "the toggle is on the left";
    EXPECT_NEAR(HandPosition(screen).x, toggle.x / 100 + 0.75f, 1e-4);
    EXPECT_NEAR(HandPosition(screen).y, toggle.y / 100 - 0.6f, 1e-4);
    EXPECT_FLOAT_EQ(screen.Hand()->GetTransform().LocalEulerAngles().z, 90.0f);
}

TEST_F(GunTutorialTest, TheNextPressEndsTheCameraStepEarly) {
    GunViewController& screen = Open(MakeGun(kMarksmanRifle, 10, 2.0f));
    Press();
    Release();
    Frames(30);
    Press();
    Release();
    Frames(2);
    EXPECT_FALSE(HandVisible(screen));
}

TEST_F(GunTutorialTest, LaterOpeningsShowTheHandAtTheCameraUntilItWasOpened) {
    const GunConfig& gun = MakeGun(kMarksmanRifle, 10, 2.0f);
    Open(gun);
    Close();
    GunViewController& screen = Open(gun);
    ASSERT_NE(screen.Hand(), nullptr);
    EXPECT_NEAR(HandPosition(screen).x, AtToggle(screen).x, 1e-4);
    EXPECT_TRUE(screen.Preview()->IsCameraTutorialTimerRunning());
    Frames(60 * 3);
    EXPECT_FALSE(HandVisible(screen));
    Close();

    Service<GameDataController>().IsPlayTut1(true);
    Open(gun);
    EXPECT_FALSE(HandVisible(screen));
}

}  // namespace
