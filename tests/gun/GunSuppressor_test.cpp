#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "data/GameDataController.h"
#include "gun/CatalogueGuns.h"
#include "gun/GunFixture.h"
#include "gun/GunViewController.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIToggle.h"
#include "support/LogCapture.h"

namespace {

// The shipped catalogue fits no suppressor yet, so the pistol here takes one, with the
// revolver's shots standing in for its suppressed ones: what plays is then plain to tell apart.
class GunSuppressorTest : public GunScreenFixture {
protected:
    const GunConfig& SuppressiblePistol(float fireRate = 2.0f) {
        MakeGun(kPistol, 30, fireRate);
        GunConfig& pistol = *configs.back();
        pistol.suppressor = true;
        pistol.suppressedShots =
            Service<GameDataController>().FindGun(kRevolver)->sounds.shotVariations;
        return pistol;
    }
    int64_t SuppressedPlays(const GunConfig& gun) {
        int64_t plays = 0;
        for (const platform::AudioClip& clip : gun.suppressedShots)
            plays += Sound().PlayCount(clip);
        return plays;
    }
    static float Reach(const GunController& gun) {
        const platform::Vec3 fx = gun.fxPosition->GetTransform().Position();
        const platform::Vec3 picture = gun.gunVisual->GetTransform().Position();
        return std::hypot(fx.x - picture.x, fx.y - picture.y);
    }
};

// On: the suppressed shots play, the can is drawn, the effects start past it and are smaller.
// Off again: all as before.
TEST_F(GunSuppressorTest, TheSuppressorChangesTheShotItsFlashAndTheMuzzle) {
    StartApp();
    const GunConfig& pistol = SuppressiblePistol();
    GunController& gun = SpawnGun(pistol);
    ASSERT_NE(gun.suppressorVisual, nullptr);
    const float bare = Reach(gun);
    const auto fire = [&] {
        gun.OnTapUp();
        gun.Fire();
        return gun.FxInstances().back().instance->GetTransform().LocalScale().x;
    };

    gun.SetSuppressor(true);
    EXPECT_TRUE(gun.suppressorVisual->GetGameObject().ActiveSelf());
    EXPECT_GT(Reach(gun), bare);
    EXPECT_FLOAT_EQ(fire(), GunController::SUPPRESSED_FLASH_SCALE);
    EXPECT_EQ(SuppressedPlays(pistol), 1);
    EXPECT_EQ(ShotPlays(pistol), 0);

    gun.SetSuppressor(false);
    EXPECT_FALSE(gun.suppressorVisual->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Reach(gun), bare);
    EXPECT_FLOAT_EQ(fire(), 1.0f);
    EXPECT_EQ(SuppressedPlays(pistol), 1);
    EXPECT_EQ(ShotPlays(pistol), 1);
}

// Held fire at 50 a second has the shots of the next poll started ahead. A can screwed on or off
// then takes back the ones not sounding yet from the old sound and starts them in the new one at
// the same moments, and the release cancels them in the sound they are in: no shot of the old
// sound plays on after the finger has left.
TEST_F(GunSuppressorTest, AToggleMidBurstResoundsTheShotsStartedAheadAndTheReleaseStopsThem) {
    struct Case {
        double sinceFire;
        std::vector<bool> toggles;
        std::vector<double> resounded;  // the starts of the shots taken back, from the last toggle
    };
    const Case cases[] = {
        {0, {true}, {0.02, 0.04}},
        {0.03, {true}, {0.01}},
        {0, {true, false}, {0.02, 0.04}},
        {0.05, {true}, {}},
    };
    StartApp();
    const GunConfig& pistol = SuppressiblePistol(50);
    const platform::AudioClip& plain = pistol.sounds.shotVariations.at(0);
    const platform::AudioClip& suppressed = pistol.suppressedShots.at(0);
    std::vector<std::pair<bool, double>> plays;  // suppressed or not, and the start
    Sound().SetPlayListener([&](const platform::AudioClip& clip, float, platform::StartIn start) {
        plays.emplace_back(clip.path == suppressed.path, start.seconds);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.toggles.size() << " toggles, " << c.sinceFire << " s after the shot");
        GunController& gun = SpawnGun(pistol);
        gun.Fire(ALL_SHOTS_DUE);
        ASSERT_EQ(gun.PendingShots(), 2);
        if (c.sinceFire > 0)
            engine->Tick(c.sinceFire);
        bool on = false;
        for (const bool toggle : c.toggles) {
            const platform::AudioClip& old = on ? suppressed : plain;
            const int64_t stops = Sound().StopPendingCount(old);
            plays.clear();
            gun.SetSuppressor(toggle);
            on = toggle;
            EXPECT_EQ(Sound().StopPendingCount(old), stops + (c.resounded.empty() ? 0 : 1));
            if (!c.resounded.empty()) {
                EXPECT_NEAR(Sound().LastStopPendingFrom(), c.resounded.front(), 1e-9);
            }
        }
        ASSERT_EQ(plays.size(), c.resounded.size());
        for (size_t i = 0; i < plays.size(); ++i) {
            EXPECT_EQ(plays[i].first, on) << "shot " << i;
            EXPECT_NEAR(plays[i].second, c.resounded[i], 1e-9) << "shot " << i;
        }
        const int64_t plainStops = Sound().StopPendingCount(plain);
        const int64_t suppressedStops = Sound().StopPendingCount(suppressed);
        gun.OnTapUp();
        const bool cancelled = !c.resounded.empty();
        EXPECT_EQ(Sound().StopPendingCount(on ? suppressed : plain),
                  (on ? suppressedStops : plainStops) + (cancelled ? 1 : 0));
        EXPECT_EQ(Sound().StopPendingCount(on ? plain : suppressed),
                  on ? plainStops : suppressedStops);
        engine->GetPool().Recycle(gun.GetGameObject());
    }
    Sound().SetPlayListener(nullptr);
}

TEST_F(GunSuppressorTest, AGunThatTakesNoneIgnoresIt) {
    StartApp();
    const GunConfig& revolver = MakeGun(kRevolver, 10, 2.0f);
    GunController& gun = SpawnGun(revolver);
    gun.SetSuppressor(true);
    EXPECT_FALSE(gun.IsSuppressorOn());
    EXPECT_FALSE(gun.suppressorVisual->GetGameObject().ActiveSelf());
    gun.Fire();
    EXPECT_EQ(ShotPlays(revolver), 1);
}

// The toggle shows for a gun that takes a suppressor only; switching it fits the suppressor,
// saves it for that gun and says so, and the gun has it on again when it next opens.
TEST_F(GunSuppressorTest, TheToggleFitsItPerGunAndTheRecordKeepsIt) {
    StartScreen();
    const LogCapture capture;
    GunViewController& screen = Open(MakeGun(kRevolver, 10, 2.0f));
    ASSERT_NE(screen.suppressorToggle, nullptr);
    EXPECT_FALSE(screen.suppressorToggle->GetGameObject().ActiveSelf());
    Close();

    const GunConfig& pistol = SuppressiblePistol();
    Open(pistol);
    EXPECT_TRUE(screen.suppressorToggle->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen.suppressorToggle->IsOn());
    screen.suppressorToggle->SetIsOn(true);
    EXPECT_TRUE(screen.CurrentGun()->IsSuppressorOn());
    EXPECT_TRUE(Service<GameDataController>().IsSuppressorOn(kPistol));
    EXPECT_TRUE(capture.Contains("Suppressor on 10"));
    Close();

    Open(MakeGun(kRevolver, 10, 2.0f));
    Close();
    Open(pistol);
    EXPECT_TRUE(screen.suppressorToggle->IsOn());
    EXPECT_TRUE(screen.CurrentGun()->IsSuppressorOn());
    screen.suppressorToggle->SetIsOn(false);
    EXPECT_FALSE(Service<GameDataController>().IsSuppressorOn(kPistol));
    EXPECT_TRUE(capture.Contains("Suppressor off 10"));
    int lines = 0;
    for (const std::string& line : capture.Lines())
        lines += line.find("Suppressor o") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 2) << "showing a gun sets the toggle without a change to save or say";
}

}  // namespace
