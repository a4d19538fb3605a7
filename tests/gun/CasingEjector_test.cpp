#include "gun/CasingEjector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gun/GunFixture.h"
#include "platform/render/SpriteRenderer.h"

namespace {

class CasingEjectorTest : public GunFixture {
protected:
    static constexpr double kFrame = 1.0 / 60;

    // A shipped gun with the casing of a kind and an action, and a landing sound in four parts.
    GunController& SpawnWithCasing(int32_t shippedId, CasingKind kind, GunAction action,
                                   int32_t enegy = 200, float fireRate = 20) {
        const GunConfig& shipped = MakeGun(shippedId, enegy, fireRate);
        GunConfig& gun = *configs.back();
        gun.casing.kind = kind;
        gun.casing.action = action;
        gun.casing.ejectionPort = platform::Vec2{120, 200};
        const platform::AudioClip whole{.path = "Sounds/Casings/Test", .file = "Test.ogg"};
        for (int i = 0; i < GunCasing::LANDING_VARIATIONS; ++i)
            gun.casing.landings.push_back(whole.Part(i, GunCasing::LANDING_VARIATIONS));
        GunController& controller = SpawnGun(shipped);
        ejector = controller.GetGameObject().GetComponent<CasingEjector>();
        EXPECT_NE(ejector, nullptr);
        return controller;
    }

    void FramesOf(double seconds) {
        for (double t = 0; t < seconds; t += kFrame)
            engine->Tick(kFrame);
    }

    // Frames as a loop runs them that sleeps until the next is due, a display frame at most at
    // once; returns how many ran.
    int FramesOfASleepingLoop(double seconds) {
        const double end = engine->Time() + seconds;
        int frames = 0;
        while (engine->Time() < end) {
            const platform::FrameDue due = engine->NextFrameDue();
            const double step = due.IsAtOnce() ? kFrame : due.Time() - engine->Time();
            engine->Tick(std::clamp(step, 1e-3, end - engine->Time() + 1e-3));
            ++frames;
        }
        return frames;
    }

    int64_t LandingPlays() {
        int64_t plays = 0;
        for (const platform::AudioClip& landing : configs.back()->casing.landings)
            plays += Sound().PlayCount(landing);
        return plays;
    }

    // The cases drawn under the gun, lowest first.
    std::vector<const platform::GameObject*> CasesDrawn(const GunController& gun) const {
        std::vector<const platform::GameObject*> cases;
        const platform::GameObject& object = gun.GetGameObject();
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            const platform::GameObject& child = object.Child(i);
            if (child.Name() == "Casing" && child.ActiveInHierarchy())
                cases.push_back(&child);
        }
        return cases;
    }

    CasingEjector* ejector = nullptr;
};

TEST_F(CasingEjectorTest, EachActionLetsItsCasesGoAtItsOwnMoment) {
    struct Case {
        const char* name;
        GunAction action;
        size_t outAtShot;
        size_t outAfterPump;
        size_t keptBeforeReload;
    };
    const Case cases[] = {
        {"self-loading", GunAction::SelfLoading, 1, 1, 0},
        {"pump", GunAction::Pump, 0, 1, 0},
        {"lever", GunAction::Lever, 0, 1, 0},
        {"revolver", GunAction::Revolver, 0, 0, 1},
        {"break-open", GunAction::BreakOpen, 0, 0, 1},
    };
    StartApp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GunController& gun = SpawnWithCasing(12, CasingKind::BrassPistol, c.action, 6, 1);
        gun.Fire();
        EXPECT_EQ(ejector->CasesOut(), c.outAtShot);
        engine->Tick(CasingEjector::PUMP_DELAY + 0.01);
        EXPECT_EQ(ejector->CasesOut(), c.outAfterPump);
        EXPECT_EQ(ejector->CasesKept(), c.keptBeforeReload);
        gun.RecycleEffects();
        engine->GetPool().Recycle(gun.GetGameObject());
        Frames(1);
    }
}

TEST_F(CasingEjectorTest, ARevolverKeepsItsCasesUntilTheReloadAndThenDropsThemTogether) {
    StartApp();
    GunController& gun = SpawnWithCasing(12, CasingKind::BrassPistol, GunAction::Revolver, 6, 2);
    for (int i = 0; i < 6; ++i) {
        gun.OnTapUp();
        gun.Fire();
        FramesOf(0.2);
    }
    EXPECT_EQ(ejector->CasesKept(), 6u);
    EXPECT_EQ(ejector->CasesOut(), 0u);
    EXPECT_EQ(LandingPlays(), 0);
    gun.ReFillEnergy();
    EXPECT_EQ(ejector->CasesKept(), 0u);
    EXPECT_EQ(ejector->CasesOut(), 6u);
    EXPECT_EQ(CasesDrawn(gun).size(), 6u);
    FramesOf(1.5);
    EXPECT_EQ(ejector->Landings(), 6);
    EXPECT_EQ(LandingPlays(), 6);
}

TEST_F(CasingEjectorTest, ACaseLandsOnTheScreensBottomAfterTheShotAndIsHeardOnce) {
    struct Case {
        int width;
        int height;
        float floor;  // the screen's bottom in world units
    };
    for (const Case& c : {Case{1080, 1920, -9.6f}, Case{1080, 2400, -12.0f}}) {
        SCOPED_TRACE(c.height);
        screenWidth = c.width;
        screenHeight = c.height;
        StartApp();
        GunController& gun = SpawnWithCasing(10, CasingKind::BrassPistol, GunAction::SelfLoading);
        const int64_t before = LandingPlays();
        gun.Fire();
        ASSERT_EQ(CasesDrawn(gun).size(), 1u);
        const platform::GameObject& flying = *CasesDrawn(gun).front();
        EXPECT_GT(flying.GetTransform().LocalPosition().y, 0) << "it leaves at the gun";
        const float startAngle = flying.GetTransform().LocalEulerAngles().z;
        engine->Tick(kFrame * 6);
        EXPECT_NE(flying.GetTransform().LocalEulerAngles().z, startAngle) << "it spins";
        EXPECT_EQ(LandingPlays(), before) << "not before it lands";
        float lowest = 0;
        while (ejector->Landings() == 0 && engine->Time() < 10) {
            engine->Tick(kFrame);
            lowest = std::min(lowest, flying.GetTransform().LocalPosition().y);
        }
        EXPECT_EQ(LandingPlays(), before + 1);
        EXPECT_NEAR(lowest, c.floor, 0.2f);
        // Its bounces are not heard again; then it lies, fades and goes back to the pool.
        FramesOf(1.0);
        EXPECT_EQ(LandingPlays(), before + 1);
        EXPECT_EQ(ejector->CasesOut(), 1u);
        FramesOf(CasingEjector::REST_TIME + CasingEjector::FADE_TIME);
        EXPECT_EQ(ejector->CasesOut(), 0u);
        EXPECT_TRUE(CasesDrawn(gun).empty());
        Stop();
    }
}

// A landing is heard when the case touches the floor, to the sample, not at the frame that
// finds it there: the same moment after the shot whether frames come 120 or 17 times a second,
// and within the frame that draws the case on the floor.
TEST_F(CasingEjectorTest, ALandingIsHeardAtTheMomentTheCaseTouchesTheFloorWhateverTheFrames) {
    const double steps[] = {1.0 / 120, 1.0 / 60, 1.0 / 25, 1.0 / 17};
    std::vector<double> heardAfterShot;
    for (const double step : steps) {
        SCOPED_TRACE(testing::Message() << 1 / step << " frames a second");
        StartApp();
        GunController& gun = SpawnWithCasing(10, CasingKind::BrassPistol, GunAction::SelfLoading);
        std::vector<double> heard;
        Sound().SetPlayListener(
            [&](const platform::AudioClip& clip, float, platform::StartIn start) {
                if (clip.path.starts_with("Sounds/Casings/"))
                    heard.push_back(engine->Time() + start.seconds);
            });
        const double shot = engine->Time();
        gun.Fire();
        double before = shot;
        while (ejector->Landings() == 0 && engine->Time() < shot + 5) {
            before = engine->Time();
            engine->Tick(step);
        }
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_GT(heard[0], before) << "not before the frame that brings it down";
        EXPECT_LE(heard[0], engine->Time()) << "not after it";
        heardAfterShot.push_back(heard[0] - shot);
        Sound().SetPlayListener({});
        Stop();
    }
    for (const double after : heardAfterShot)
        EXPECT_NEAR(after, heardAfterShot.front(), 0.0002) << "seconds after the shot";
}

TEST_F(CasingEjectorTest, AStreamOfShotsKeepsAFixedNumberOfCasesTheOldestGoingFirst) {
    StartApp();
    GunController& gun = SpawnWithCasing(28, CasingKind::BrassRifle, GunAction::SelfLoading);
    // The gun's reload motion, which turns the picture and its port, is over.
    FramesOf(2);
    const platform::GameObject* first = nullptr;
    platform::Vec3 port;
    for (size_t i = 0; i < 3 * CasingEjector::MAX_CASINGS; ++i) {
        gun.OnTapUp();
        gun.Fire();
        if (i == 0) {
            first = CasesDrawn(gun).front();
            port = first->GetTransform().LocalPosition();
        }
        if (i == CasingEjector::MAX_CASINGS) {
            // The pool hands the oldest case's object straight back for the newest.
            const platform::Vec3 now = first->GetTransform().LocalPosition();
            EXPECT_NEAR(now.x, port.x, 1e-4);
            EXPECT_NEAR(now.y, port.y, 1e-4) << "the first case was the one taken back";
        }
        engine->Tick(0.01);
        ASSERT_LE(ejector->CasesOut(), CasingEjector::MAX_CASINGS);
    }
    EXPECT_EQ(CasesDrawn(gun).size(), CasingEjector::MAX_CASINGS);
    const platform::Prefab* casing = engine->GetTemplates().Find("Guns/Fx/Casing").Value();
    EXPECT_LE(engine->GetPool().PooledCount(*casing) + CasesDrawn(gun).size(),
              CasingEjector::MAX_CASINGS)
        << "no case is made beyond the fixed number";
}

TEST_F(CasingEjectorTest, TheFastestGunsStreamLandsEveryCaseTakingLyingOnesFirst) {
    StartApp();
    constexpr int kShots = 250;  // five seconds at the minigun's fifty a second
    GunController& gun =
        SpawnWithCasing(28, CasingKind::BrassRifle, GunAction::SelfLoading, kShots, 50);
    FramesOf(2);
    for (int i = 0; i < kShots; ++i) {
        gun.OnTapUp();
        gun.Fire();
        engine->Tick(1.0 / 50);
        ASSERT_LE(ejector->CasesOut(), CasingEjector::MAX_CASINGS);
    }
    FramesOf(2);
    EXPECT_EQ(ejector->Landings(), kShots) << "no case was taken back in the air";
    EXPECT_EQ(LandingPlays(), kShots);
}

TEST_F(CasingEjectorTest, AGunWithoutACasingAndAHiddenGunLeaveNoCaseBehind) {
    StartApp();
    GunController& stun = SpawnGun(MakeGun(53, 30, 6));
    stun.Fire();
    FramesOf(0.5);
    EXPECT_TRUE(CasesDrawn(stun).empty());

    GunController& pistol =
        SpawnWithCasing(10, CasingKind::BrassPistol, GunAction::SelfLoading, 15, 5);
    pistol.Fire();
    ASSERT_EQ(ejector->CasesOut(), 1u);
    pistol.RecycleEffects();
    EXPECT_EQ(ejector->CasesOut(), 0u);
    EXPECT_TRUE(CasesDrawn(pistol).empty());
}

// A case lying still asks for no frame until it starts to fade: a loop that sleeps until the
// engine's next frame is due runs few frames over its rest, and the case still fades and goes
// back to the pool on time.
TEST_F(CasingEjectorTest, ACaseLyingStillLetsTheLoopSleepUntilItFades) {
    StartApp();
    GunController& gun = SpawnWithCasing(10, CasingKind::BrassPistol, GunAction::SelfLoading);
    gun.Fire();
    while (ejector->Landings() == 0 && engine->Time() < 10)
        engine->Tick(kFrame);
    ASSERT_EQ(ejector->Landings(), 1);
    const double landed = engine->Time();
    // Its bounces and the shot's own motions take frames at once; then the case lies still.
    while (engine->NextFrameDue().IsAtOnce() && engine->Time() < landed + 1)
        engine->Tick(kFrame);
    ASSERT_EQ(ejector->CasesOut(), 1u) << "gone before the loop could sleep";
    const double restLeft = landed + CasingEjector::REST_TIME - engine->Time();
    ASSERT_GT(restLeft, 0.2);
    EXPECT_LT(FramesOfASleepingLoop(restLeft - 0.1), restLeft * 30)
        << "a case lying still keeps the frames coming";
    EXPECT_EQ(ejector->CasesOut(), 1u);
    FramesOfASleepingLoop(CasingEjector::FADE_TIME + 1);
    EXPECT_EQ(ejector->CasesOut(), 0u);
    EXPECT_TRUE(CasesDrawn(gun).empty());
}

}  // namespace
