#include "gun/FireTrigger.h"

#include <gtest/gtest.h>

namespace {

TEST(FireTriggerTest, EachModeAsksForShotsAtAPollAsItsTriggerDoes) {
    struct Case {
        FireMode mode;
        bool heldAsksForShots;
        bool releasedAsksForShots;
    };
    for (const Case& c : {Case{FireMode::Auto, true, false}, Case{FireMode::Semi, false, false},
                          Case{FireMode::Burst, true, true}}) {
        FireTrigger trigger;
        EXPECT_FALSE(trigger.SetMode(c.mode));
        trigger.Press();
        EXPECT_EQ(trigger.WantsShot(true), c.heldAsksForShots) << FireModeName(c.mode);
        EXPECT_EQ(trigger.WantsShot(false), c.releasedAsksForShots) << FireModeName(c.mode);
    }
}

// A burst is three shots however long the finger stays, and a press during it does not make it
// longer.
TEST(FireTriggerTest, ABurstEndsAfterThreeShots) {
    FireTrigger trigger;
    (void)trigger.SetMode(FireMode::Burst);
    trigger.Press();
    for (int shot = 0; shot < BURST_SHOTS; ++shot) {
        EXPECT_TRUE(trigger.WantsShot(true)) << shot;
        trigger.Press();
        EXPECT_FALSE(trigger.OnShot()) << "the finger is still down";
    }
    EXPECT_FALSE(trigger.WantsShot(true));
    EXPECT_EQ(trigger.Release(), FireTrigger::TapUp::Now);
    EXPECT_FALSE(trigger.OnShot()) << "a shot outside a burst ends nothing";
}

// The release reaches the gun only when the burst is over, however it ends.
TEST(FireTriggerTest, AReleaseDuringABurstWaitsForItsEnd) {
    enum class End { LastShot, RanDry, ModeChanged };
    for (const End end : {End::LastShot, End::RanDry, End::ModeChanged}) {
        FireTrigger trigger;
        (void)trigger.SetMode(FireMode::Burst);
        trigger.Press();
        EXPECT_FALSE(trigger.OnShot());
        EXPECT_EQ(trigger.Release(), FireTrigger::TapUp::Later);
        EXPECT_TRUE(trigger.WantsShot(false));
        bool due = false;
        switch (end) {
            case End::LastShot:
                EXPECT_FALSE(trigger.OnShot());
                due = trigger.OnShot();
                break;
            case End::RanDry:
                due = trigger.Stop();
                break;
            case End::ModeChanged:
                due = trigger.SetMode(FireMode::Semi);
                break;
        }
        EXPECT_TRUE(due) << static_cast<int>(end);
        EXPECT_EQ(trigger.BurstShotsLeft(), 0);
        EXPECT_FALSE(trigger.Stop()) << "the held release is delivered once";
    }
}

TEST(FireModeTest, NamesReadBackAndTheNextModeWrapsRound) {
    for (const FireMode mode : {FireMode::Auto, FireMode::Semi, FireMode::Burst})
        EXPECT_EQ(ParseFireMode(FireModeName(mode)), mode);
    EXPECT_EQ(ParseFireMode("Auto"), std::nullopt);
    EXPECT_EQ(ParseFireMode(""), std::nullopt);

    const std::vector<FireMode> modes = {FireMode::Auto, FireMode::Semi, FireMode::Burst};
    EXPECT_EQ(NextFireMode(modes, FireMode::Auto), FireMode::Semi);
    EXPECT_EQ(NextFireMode(modes, FireMode::Burst), FireMode::Auto);
    EXPECT_EQ(NextFireMode({FireMode::Auto, FireMode::Semi}, FireMode::Burst), FireMode::Auto)
        << "a mode the gun lacks starts over";
    EXPECT_EQ(NextFireMode({FireMode::Auto}, FireMode::Auto), FireMode::Auto);
}

}  // namespace
