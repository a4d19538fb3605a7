/*
 * Checks how the engine decides when its next frame is due, so that a host loop can sleep while
 * there is nothing to do. NextFrameDue gathers the answers of components, tweens, routines, queues
 * and frame systems, and the earliest one wins: at once, at a given time, or not until woken. The
 * later tests cover the two things a sleeping loop relies on, the hook that wakes it when work is
 * queued and the limit that keeps the first delta after a sleep small.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Tweens.h"

namespace platform {
namespace {

constexpr double kIdleFrame = 1.0 / 60;

// Asks for updates as a component does; whether they need frames of their own is the test's.
class UpdateAsker : public Component {
public:
    // When false, the component still asks for updates but does not keep the engine awake for
    // them.
    bool needsFrames = true;

    void Want(bool wanted) { WantUpdates(wanted); }

protected:
    bool NeedsNextFrame() const override { return needsFrames; }
};

// A frame system that answers what the test sets.
class AnsweringSystem final : public FrameSystem {
public:
    // Starts as the answer that asks for nothing, so a system added without further setup does not
    // affect the result.
    FrameDue answer = FrameDue::WhenWoken();
    FrameDue NextFrameDue() const override { return answer; }
};

// A frame system that does not say when it needs frames.
class SilentSystem final : public FrameSystem {};

Routine IdleTestWaitsFrames(uint32_t frames) {
    co_await WaitFrames{frames};
}

Routine IdleTestWaitsSeconds(double seconds) {
    co_await WaitSeconds{seconds};
}

// An engine with one object and its component, past the component's first activation.
struct IdleScene {
    // The body runs after the members below are initialised, so this tick already activates the
    // component. Without it the pending first activation would make the engine answer "at once" in
    // each test.
    IdleScene() { engine.Tick(kIdleFrame); }

    // Must stay first: the two references below are initialised from it.
    Engine engine;
    GameObject& object = engine.CreateObject("object");
    UpdateAsker& asker = object.AddComponent<UpdateAsker>();
};

class EngineIdleTest : public ::testing::Test, protected IdleScene {};

// One engine exists at a time, so each case builds its own scene.
TEST(EngineIdleSourcesTest, EachSourceOfWorkSaysWhenTheNextFrameIsDue) {
    // One source of work, how to set it up, and the answer it must give by itself.
    struct Case {
        const char* name;
        // Sets the source up on a settled engine; frames are run after it where the case needs.
        std::function<void(IdleScene&)> arrange;
        // The expected answer, as a function of the engine's time after the arrangement.
        std::function<FrameDue(double now)> expected;
    };
    const auto atOnce = [](double) { return FrameDue::AtOnce(); };
    const Case cases[] = {
        {"nothing", [](IdleScene&) {}, [](double) { return FrameDue::WhenWoken(); }},
        {"a component asking for updates", [](IdleScene& t) { t.asker.Want(true); }, atOnce},
        {"a component asking for updates that need no frames of their own",
         [](IdleScene& t) {
             t.asker.needsFrames = false;
             t.asker.Want(true);
         },
         [](double) { return FrameDue::WhenWoken(); }},
        {"a component asking for updates while its object is off",
         [](IdleScene& t) {
             t.asker.Want(true);
             t.object.SetActive(false);
         },
         [](double) { return FrameDue::WhenWoken(); }},
        {"a running tween",
         [](IdleScene& t) {
             t.engine.GetTweens().LocalScale(t.object.GetTransform(), {2, 2, 2}, 1);
         },
         atOnce},
        {"a routine waiting for frames",
         [](IdleScene& t) {
             (void)t.engine.GetRoutines().Start(IdleTestWaitsFrames(5));
             // Without this tick the case would test a routine that has not begun, which has a
             // case of its own below.
             t.engine.Tick(kIdleFrame);  // its first step, up to the wait
         },
         atOnce},
        {"a routine before its first step",
         [](IdleScene& t) { (void)t.engine.GetRoutines().Start(IdleTestWaitsSeconds(2)); }, atOnce},
        {"a routine waiting for a time",
         [](IdleScene& t) {
             (void)t.engine.GetRoutines().Start(IdleTestWaitsSeconds(2));
             // The wait of 2 seconds begins when the first step runs, so it ends 2 seconds after
             // the time reached here.
             t.engine.Tick(kIdleFrame);
         },
         [](double now) { return FrameDue::At(now + 2); }},
        {"work queued for the main thread", [](IdleScene& t) { t.engine.PostToMainThread([] {}); },
         atOnce},
        {"a named message", [](IdleScene& t) { t.engine.SendNamedMessage("object", "M", ""); },
         atOnce},
        {"an object to destroy", [](IdleScene& t) { t.engine.Destroy(t.object); }, atOnce},
        {"a component to destroy", [](IdleScene& t) { t.engine.Destroy(t.asker); }, atOnce},
        {"a component to activate for the first time",
         [](IdleScene& t) { t.engine.CreateObject("new").AddComponent<UpdateAsker>(); }, atOnce},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IdleScene fresh;
        c.arrange(fresh);
        // Worked out after the arrangement, because some cases advance the clock in it.
        const FrameDue expected = c.expected(fresh.engine.Time());
        const FrameDue due = fresh.engine.NextFrameDue();
        // The two answers without a time can be compared exactly; a time is a sum of doubles and
        // needs a tolerance.
        if (expected.IsAtOnce() || expected.IsWhenWoken()) {
            EXPECT_EQ(due, expected) << due.Time();
        } else {
            EXPECT_NEAR(due.Time(), expected.Time(), 1e-6);
        }
    }
}

TEST_F(EngineIdleTest, TheWorkDoneTheEngineIsIdleAgain) {
    bool ran = false;
    asker.Want(true);
    engine.GetTweens().LocalScale(object.GetTransform(), {2, 2, 2}, 0.05f);
    (void)engine.GetRoutines().Start(IdleTestWaitsFrames(2));
    engine.PostToMainThread([&ran] { ran = true; });
    EXPECT_TRUE(engine.NextFrameDue().IsAtOnce());
    // A request for updates stands until it is withdrawn, so the engine would not become idle
    // without this.
    asker.Want(false);
    // Six frames last 0.1 s, enough for the tween of 0.05 s and the routine that waits two frames.
    for (int i = 0; i < 6; ++i)
        engine.Tick(kIdleFrame);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(engine.NextFrameDue().IsWhenWoken());
}

TEST_F(EngineIdleTest, FrameSystemsAnswerAndTheEarliestAnswerWins) {
    AnsweringSystem later;
    AnsweringSystem sooner;
    (void)engine.GetRoutines().Start(IdleTestWaitsSeconds(3));
    // Runs the routine up to its wait, so its answer is now + 3 in everything that follows. No
    // further tick is made, so now stays valid.
    engine.Tick(kIdleFrame);
    const double now = engine.Time();
    engine.AddFrameSystem(later);
    engine.AddFrameSystem(sooner);

    later.answer = FrameDue::At(now + 2);
    EXPECT_NEAR(engine.NextFrameDue().Time(), now + 2, 1e-6) << "a system before a routine";
    sooner.answer = FrameDue::At(now + 1);
    EXPECT_NEAR(engine.NextFrameDue().Time(), now + 1, 1e-6) << "the earlier of two systems";
    sooner.answer = FrameDue::AtOnce();
    EXPECT_TRUE(engine.NextFrameDue().IsAtOnce()) << "a system with work";

    // NextFrameDue is not overridden here, and the default must be the cautious one: a frame at
    // once.
    SilentSystem silent;
    engine.RemoveFrameSystem(later);
    engine.RemoveFrameSystem(sooner);
    engine.AddFrameSystem(silent);
    EXPECT_TRUE(engine.NextFrameDue().IsAtOnce()) << "a system that does not say keeps it awake";
    engine.RemoveFrameSystem(silent);
    // With the systems gone, the routine's time shows again, so their answers were not kept.
    EXPECT_NEAR(engine.NextFrameDue().Time(), now + 3, 1e-6);
}

TEST_F(EngineIdleTest, QueuingWorkForTheMainThreadCallsTheWakeHook) {
    std::vector<std::string> wakes;
    engine.PostToMainThread([] {});  // no hook yet: nothing to call
    // Three wakes are expected from here on: one for the posted work, one for the message and one
    // for the direct call. The work posted before the hook was set is not reported later.
    engine.SetWakeHook([&wakes] { wakes.emplace_back("wake"); });
    engine.PostToMainThread([] {});
    engine.SendNamedMessage("object", "M", "");
    engine.Wake();
    EXPECT_EQ(wakes, (std::vector<std::string>{"wake", "wake", "wake"}));
    // An empty hook switches the calls off, so the count stays at 3.
    engine.SetWakeHook({});
    engine.Wake();
    EXPECT_EQ(wakes.size(), 3u);
}

TEST_F(EngineIdleTest, ALimitedDeltaHoldsForOneFrame) {
    engine.LimitNextDelta(kIdleFrame);
    const double before = engine.Time();
    // The delta is cut from 10 s to 1/60 s for this tick alone; the tick of 0.5 s after it is
    // passed on whole.
    engine.Tick(10);
    EXPECT_FLOAT_EQ(engine.DeltaTime(), static_cast<float>(kIdleFrame));
    EXPECT_DOUBLE_EQ(engine.Time(), before + 10) << "the clock itself is not held back";
    engine.Tick(0.5);
    EXPECT_FLOAT_EQ(engine.DeltaTime(), 0.5f);
    engine.LimitNextDelta(kIdleFrame);
    engine.Tick(0.01);
    EXPECT_FLOAT_EQ(engine.DeltaTime(), 0.01f) << "a shorter frame keeps its own delta";
}

// A tween started by an event during a long sleep starts from its beginning, as it would have
// had the frames gone on.
TEST_F(EngineIdleTest, ATweenStartedAfterASleepDoesNotLeapByTheTimeSlept) {
    engine.Tick(kIdleFrame);
    ASSERT_TRUE(engine.NextFrameDue().IsWhenWoken());
    engine.GetTweens().LocalScale(object.GetTransform(), {2, 2, 2}, 0.5f);
    // Has to come before the tick it limits. The tween then advances 1/60 s of its 0.5 s, a
    // thirtieth of the way, instead of the 30 s slept, which would have put the scale at its end
    // value of 2. The upper bound of 1.2 tells the two apart.
    engine.LimitNextDelta(kIdleFrame);
    engine.Tick(30);  // the sleep
    const float scale = object.GetTransform().LocalScale().x;
    EXPECT_GT(scale, 1.0f);
    EXPECT_LT(scale, 1.2f);
}

}  // namespace
}  // namespace platform
