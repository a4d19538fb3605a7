#include "platform/engine/PacedFrames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Tweens.h"

namespace platform {
namespace {

using Seconds = std::chrono::duration<double>;

// Events on virtual time: each scripted event arrives at its time and is handled by a wait that
// spans it. The engine's clock follows the same time. A sleep with nothing left to arrive ends
// the run, as the window's loop would sleep for good.
class ScriptedEvents final : public FrameEvents {
public:
    ScriptedEvents(VirtualClock& clock, double start) : _clock(clock) { AdvanceTo(At(start)); }

    void Add(double at, std::function<void()> action) {
        _events.push_back({At(at), std::move(action)});
    }

    TimePoint Now() const override { return _now; }
    bool QuitRequested() const override { return _quit; }

    void HandleUntil(TimePoint deadline) override {
        while (!_events.empty() && _events.front().at <= deadline)
            Deliver();
        AdvanceTo(deadline);
    }

    void SleepUntilEvent(std::optional<TimePoint> until) override {
        sleeps.push_back(until
                             ? "until " + std::to_string(Seconds(until->time_since_epoch()).count())
                             : "for good");
        if (!_events.empty() && (!until || _events.front().at <= *until)) {
            Deliver();
            return;
        }
        if (!until) {
            _quit = true;
            return;
        }
        AdvanceTo(*until);
    }

    std::vector<std::string> sleeps;

private:
    struct Event {
        TimePoint at;
        std::function<void()> action;
    };

    static TimePoint At(double seconds) {
        return TimePoint(std::chrono::duration_cast<TimePoint::duration>(Seconds(seconds)));
    }
    void AdvanceTo(TimePoint time) {
        if (time <= _now)
            return;
        _now = time;
        _clock.Set(Seconds(time.time_since_epoch()).count());
    }
    void Deliver() {
        Event event = std::move(_events.front());
        _events.erase(_events.begin());
        AdvanceTo(event.at);
        event.action();
    }

    VirtualClock& _clock;
    TimePoint _now;
    std::vector<Event> _events;
    bool _quit = false;
};

// Records every frame's time and delta.
class FrameRecorder final : public FrameSystem {
public:
    std::vector<double> times;
    std::vector<float> deltas;

    void Render(Engine& engine) override {
        times.push_back(engine.Time());
        deltas.push_back(engine.DeltaTime());
    }
    FrameDue NextFrameDue() const override { return FrameDue::WhenWoken(); }
};

Routine PacedWaitsSeconds(double seconds) {
    co_await WaitSeconds{seconds};
}

class PacedFramesTest : public ::testing::Test {
protected:
    PacedFramesTest() { engine.AddFrameSystem(frames); }

    void Run(
        IdleFrames idle = IdleFrames::Sleep,
        const std::function<bool()>& stop = [] { return false; }) {
        RunPacedFrames(engine, events, stop, idle);
    }

    // The run starts at 100 s, so the loop's sums of times are checked away from zero.
    VirtualClock clock;
    ScriptedEvents events{clock, 100};
    FrameRecorder frames;  // outlives the engine it is added to
    Engine engine{{.clock = &clock}};
    GameObject& object = engine.CreateObject("object");
};

constexpr double kBeat = 0.016667;

TEST_F(PacedFramesTest, AStillSceneRunsOneFrameAndSleepsUntilWoken) {
    Run();
    EXPECT_EQ(frames.times, (std::vector<double>{100}));
    EXPECT_EQ(events.sleeps, (std::vector<std::string>{"for good"}));
}

TEST_F(PacedFramesTest, ARoutineWaitingForATimeSleepsUntilItsDeadline) {
    (void)engine.GetRoutines().Start(PacedWaitsSeconds(2));
    Run();
    ASSERT_EQ(frames.times.size(), 2u);
    EXPECT_NEAR(frames.times[1], 102, 1e-6) << "the frame that resumes it";
    EXPECT_EQ(engine.GetRoutines().Count(), 0u);
    ASSERT_EQ(events.sleeps.size(), 2u);
    EXPECT_EQ(events.sleeps[1], "for good");
}

TEST_F(PacedFramesTest, SomethingMovingRunsAFrameEveryBeatUntilItStops) {
    engine.GetTweens().LocalScale(object.GetTransform(), {2, 2, 2}, 0.5f);
    Run();
    EXPECT_NEAR(static_cast<double>(frames.times.size()), 0.5 / kBeat + 1, 1.5);
    for (size_t i = 1; i < frames.times.size(); ++i)
        ASSERT_NEAR(frames.times[i] - frames.times[i - 1], kBeat, 1e-4) << "frame " << i;
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 2);
    EXPECT_EQ(events.sleeps, (std::vector<std::string>{"for good"}));
}

TEST_F(PacedFramesTest, WorkQueuedDuringASleepRunsInTheFrameItWakesFor) {
    bool ran = false;
    events.Add(130, [&] { engine.PostToMainThread([&] { ran = true; }); });
    Run();
    EXPECT_TRUE(ran);
    ASSERT_EQ(frames.times.size(), 2u);
    EXPECT_NEAR(frames.times[1], 130, 1e-6);
}

TEST_F(PacedFramesTest, AnEventSoonAfterAFrameWaitsForTheBeat) {
    int handled = 0;
    events.Add(100.002, [&] { ++handled; });
    Run();
    EXPECT_EQ(handled, 1);
    ASSERT_EQ(frames.times.size(), 2u);
    EXPECT_NEAR(frames.times[1], 100 + kBeat, 1e-4);
}

TEST_F(PacedFramesTest, WhatAnEventStartsDuringALongSleepStartsFromItsBeginning) {
    events.Add(160, [&] { engine.GetTweens().LocalScale(object.GetTransform(), {2, 2, 2}, 1); });
    Run();
    ASSERT_GE(frames.times.size(), 3u);
    EXPECT_NEAR(frames.times[1], 160, 1e-6);
    EXPECT_NEAR(frames.deltas[1], kBeat, 1e-4) << "not the minute slept";
    EXPECT_NEAR(frames.deltas[2], kBeat, 1e-4);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 2);
}

TEST_F(PacedFramesTest, ALoopThatCannotBeWokenKeepsTheBeat) {
    Run(IdleFrames::Tick, [this] { return frames.times.size() >= 60; });
    EXPECT_EQ(frames.times.size(), 60u);
    EXPECT_NEAR(frames.times.back() - frames.times.front(), 59 * kBeat, 1e-3);
    EXPECT_TRUE(events.sleeps.empty());
}

}  // namespace
}  // namespace platform
