/*
 * Pins down when RoutineScheduler resumes its coroutines, in which order, and when it destroys
 * their frames. Small routines write events tagged with the frame number, or push frame numbers
 * into a vector, and the tests compare the complete sequence after feeding Update with chosen
 * times. Destruction is made visible by objects living inside the coroutine frames. Routines hold
 * plain pointers to the scheduler and to the result containers, so whatever a routine may still
 * touch has to outlive it.
 */
#include "platform/time/RoutineScheduler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "support/LogCapture.h"

namespace platform {
namespace {

// Appends "what@frame" so that tests compare whole sequences of events with their frames.
struct Recorder {
    // Not owned. Copies of a Recorder live in coroutine frames and may be called while the
    // scheduler is being destroyed.
    const RoutineScheduler* scheduler;
    std::vector<std::string>* events;

    void operator()(const std::string& what) const {
        // Frame() is the number given to the latest Update, so an event between two updates
        // carries the number of the one before.
        events->push_back(what + "@" + std::to_string(scheduler->Frame()));
    }
};

// Lives in a routine's frame and records when that frame is destroyed.
struct Guard {
    Recorder record;
    std::string name;

    // The Recorder is stored by value, so the guard does not depend on the caller's object staying
    // alive.
    Guard(Recorder recorder, std::string guardName)
        : record(recorder), name(std::move(guardName)) {}
    // A copy would record a second destruction for the same frame.
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    ~Guard() { record(name + " destroyed"); }
};

// Updates at 60 frames a second from frame `first` on.
void RunAt60(RoutineScheduler& scheduler, uint64_t first, int count) {
    for (uint64_t frame = first; frame < first + static_cast<uint64_t>(count); ++frame) {
        // The time is computed from the frame number instead of being summed up, so rounding
        // errors do not pile up over a long run.
        scheduler.Update(static_cast<double>(frame) / 60.0, frame);
    }
}

class RoutineSchedulerTest : public ::testing::Test {
protected:
    // Goes on from where the last call stopped: RunFrames(2) followed by RunFrames(1) updates
    // frames 0, 1 and then 2.
    void RunFrames(int count) {
        RunAt60(scheduler, nextFrame, count);
        nextFrame += static_cast<uint64_t>(count);
    }

    // Declared before the scheduler: guards still record while the scheduler destroys frames.
    std::vector<std::string> events;
    RoutineScheduler scheduler;
    // Comes after the scheduler and events because it takes their addresses. It is destroyed
    // before them, which does no harm since routines hold copies.
    const Recorder record{&scheduler, &events};
    uint64_t nextFrame = 0;
};

// --- Timing -----------------------------------------------------------------------------------

using Step = std::variant<WaitSeconds, WaitFrames>;

// Runs the given waits one by one and notes the frame of its first step and of each resume, so n
// steps leave n + 1 entries. The steps are taken by value because the coroutine outlives the call,
// and a reference to a temporary would dangle after the first suspension.
Routine Script(std::vector<Step> steps, const RoutineScheduler* scheduler,
               std::vector<uint64_t>* resumedAt) {
    resumedAt->push_back(scheduler->Frame());
    for (const Step& step : steps) {
        if (const auto* seconds = std::get_if<WaitSeconds>(&step)) {
            co_await *seconds;
        } else {
            co_await std::get<WaitFrames>(step);
        }
        resumedAt->push_back(scheduler->Frame());
    }
}

// Frame i is at i / fps, so 31 frames at 60 a second run from 0 to 0.5 s inclusive, just enough
// for ten periods of 0.05 s.
std::vector<double> Fps(int fps, int frames) {
    std::vector<double> times;
    times.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        times.push_back(static_cast<double>(i) / fps);
    }
    return times;
}

std::vector<Step> Repeat(Step step, int count) {
    return std::vector<Step>(count, step);
}

TEST(RoutineSchedulerTimingTest, ResumesOnTheFrameWhoseTimeReachesTheWait) {
    struct Case {
        const char* name;
        // The index of a time is also its frame number.
        std::vector<double> frameTimes;
        std::vector<Step> steps;
        // In the irregular case the deadlines 0.05, 0.10 and 0.15 are met at frames 3, 5 and 8.
        // Frame 8, at 0.2 s, also reaches the fourth deadline, but a routine resumes once per
        // update, so that one waits for frame 9. The overdue ones follow on 10, 11 and 12, and
        // 0.40 falls on 13. Loading waits add up the same way: 1.1, 2.9 and 5.7 s are frames 66,
        // 174 and 342.
        std::vector<uint64_t> expected;  // frames of the first step and of each resume
    };
    const Case cases[] = {
        {"60 fps, 0.05 s period",
         Fps(60, 31),
         Repeat(WaitSeconds{0.05}, 10),
         {0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30}},
        {"20 fps, 0.05 s period",
         Fps(20, 11),
         Repeat(WaitSeconds{0.05}, 10),
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"irregular frames: one resume per update, then catching up",
         {0, 0.016, 0.049, 0.051, 0.07, 0.1, 0.13, 0.149, 0.2, 0.31, 0.32, 0.33, 0.36, 0.4},
         Repeat(WaitSeconds{0.05}, 8),
         {0, 3, 5, 8, 9, 10, 11, 12, 13}},
        {"the first step's frame time starts the count",
         {0.5, 0.52, 0.54, 0.55, 0.6},
         Repeat(WaitSeconds{0.05}, 2),
         {0, 3, 4}},
        {"loading waits of 1.1, 1.8 and 2.8 s at 60 fps",
         Fps(60, 350),
         {WaitSeconds{1.1}, WaitSeconds{1.8}, WaitSeconds{2.8}},
         {0, 66, 174, 342}},
        {"frame waits count updates; zero counts as one",
         Fps(60, 10),
         {WaitFrames{1}, WaitFrames{1}, WaitFrames{3}, WaitFrames{0}},
         {0, 1, 2, 5, 6}},
        {"after a frame wait, seconds count from the frame time",
         Fps(60, 10),
         {WaitFrames{2}, WaitSeconds{0.05}, WaitSeconds{0.05}},
         {0, 2, 5, 8}},
        {"a zero wait resumes at the next update",
         Fps(60, 4),
         {WaitSeconds{0}, WaitSeconds{0}},
         {0, 1, 2}},
    };
    for (const Case& c : cases) {
        RoutineScheduler scheduler;
        std::vector<uint64_t> resumedAt;
        scheduler.Start(Script(c.steps, &scheduler, &resumedAt));
        for (size_t frame = 0; frame < c.frameTimes.size(); ++frame) {
            scheduler.Update(c.frameTimes[frame], frame);
        }
        EXPECT_EQ(resumedAt, c.expected) << c.name;
        // A finished script leaves the scheduler by itself, which also shows that the frame times
        // were enough for all steps.
        EXPECT_EQ(scheduler.Count(), 0u) << c.name;
    }
}

// Has no end, so its frame is destroyed together with the scheduler.
Routine Periodic(double period, const RoutineScheduler* scheduler, std::vector<uint64_t>* ticks) {
    while (true) {
        co_await WaitSeconds{period};
        ticks->push_back(scheduler->Frame());
    }
}

TEST(RoutineSchedulerTimingTest, PeriodicRoutineNeverDriftsOverJitteredFrames) {
    // Frames between 4 and 49 ms: never two deadlines in one frame, so every multiple of the
    // period must tick on the first frame at or after it, however long the run.
    std::vector<double> times;
    // A fixed seed gives the same frame times in every run, so a failure can be repeated.
    uint32_t seed = 12345;
    double now = 0;
    for (int i = 0; i < 5000; ++i) {
        times.push_back(now);
        // Unsigned arithmetic wraps round by definition, so the overflow here is intended.
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits divided by 2^24 give a fraction from 0 up to but not including 1,
        // which keeps a frame shorter than the 50 ms period.
        now += 0.004 + 0.045 * static_cast<double>(seed >> 8) / static_cast<double>(1u << 24);
    }
    std::vector<uint64_t> expected;
    size_t frame = 0;
    // Each deadline is k * 0.05 from the start, not the previous tick plus 0.05. A scheduler that
    // counted each wait from the frame on which it resumed would fall behind this list by the
    // lateness of every tick.
    for (int k = 1; static_cast<double>(k) * 0.05 <= times.back(); ++k) {
        // Deadlines only grow, so the search goes on from the last frame found. The loop condition
        // above keeps the index in range, and 1e-9 lets a frame count as on time when it misses
        // the deadline by rounding alone.
        while (times[frame] < static_cast<double>(k) * 0.05 - 1e-9) {
            ++frame;
        }
        expected.push_back(frame);
    }

    RoutineScheduler scheduler;
    std::vector<uint64_t> ticks;
    scheduler.Start(Periodic(0.05, &scheduler, &ticks));
    for (size_t i = 0; i < times.size(); ++i) {
        scheduler.Update(times[i], i);
    }
    EXPECT_EQ(ticks, expected);
}

TEST(RoutineSchedulerTimingTest, DurationsThatAreNoDurationAreLoggedAndResumeAtTheNextUpdate) {
    LogCapture capture;
    RoutineScheduler scheduler;
    std::vector<uint64_t> resumedAt;
    scheduler.Start(Script({WaitSeconds{-1}, WaitSeconds{std::numeric_limits<double>::quiet_NaN()}},
                           &scheduler, &resumedAt));
    for (uint64_t frame = 0; frame < 4; ++frame) {
        scheduler.Update(static_cast<double>(frame) / 60.0, frame);
    }
    // Each bad wait costs one update, like a wait of zero. NaN needs its own handling, because a
    // comparison with it is false and a deadline made from it would never be reached.
    EXPECT_EQ(resumedAt, (std::vector<uint64_t>{0, 1, 2}));
    EXPECT_TRUE(capture.Contains("WaitSeconds of -1"));
    EXPECT_TRUE(capture.Contains("WaitSeconds of nan"));
}

// --- Starting and handles ---------------------------------------------------------------------

Routine Steps(Recorder record, std::string name, int steps) {
    // With n steps the name is recorded in n updates, and the end one update later.
    for (int i = 0; i < steps; ++i) {
        record(name);
        co_await WaitFrames{1};
    }
    record(name + " ends");
}

// Holds a reference count in its frame, so use_count() tells a test whether the frame still
// exists.
Routine HoldsToken(std::shared_ptr<int> token) {
    co_await WaitFrames{1};
    ++*token;
}

TEST_F(RoutineSchedulerTest, NothingRunsBeforeTheNextUpdate) {
    auto token = std::make_shared<int>(0);
    scheduler.Start(Steps(record, "a", 1));
    EXPECT_TRUE(events.empty());
    // A routine counts from Start on, even before it has taken a step.
    EXPECT_EQ(scheduler.Count(), 1u);
    {
        // Calling the coroutine function creates the frame and copies the parameter into it but
        // runs none of the body. The Routine object owns that frame until it is started.
        Routine never = HoldsToken(token);
        EXPECT_EQ(token.use_count(), 2) << "the frame holds a copy of the parameter";
    }
    EXPECT_EQ(token.use_count(), 1) << "a routine that was never started destroys its frame";
    RunFrames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"a@0", "a ends@1"}));
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(RoutineSchedulerTest, HandleIsValidExactlyWhileTheRoutineRuns) {
    RoutineHandle none;
    EXPECT_FALSE(none.IsValid());
    RoutineHandle handle = scheduler.Start(Steps(record, "a", 2));
    // A copy refers to the same routine and is not a snapshot of its state: it turns invalid below
    // although nothing was done to it directly.
    const RoutineHandle copy = handle;
    EXPECT_TRUE(handle.IsValid());
    // With two steps the routine records on frames 0 and 1 and ends on frame 2, so it is still
    // alive after two updates and gone after the third.
    RunFrames(2);
    EXPECT_TRUE(copy.IsValid());
    RunFrames(1);
    EXPECT_FALSE(copy.IsValid()) << "ended with co_return";
    // Stopping a routine that has ended, or a handle that never had one, has no effect.
    scheduler.Stop(handle);
    scheduler.Stop(none);
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST(RoutineSchedulerLifetimeTest, HandlesOutliveTheScheduler) {
    RoutineHandle handle;
    {
        RoutineScheduler scheduler;
        handle = scheduler.Start(HoldsToken(std::make_shared<int>(0)));
        scheduler.Update(0, 0);
        EXPECT_TRUE(handle.IsValid());
    }
    // The handle has to know that its routine is gone without touching the destroyed scheduler.
    EXPECT_FALSE(handle.IsValid());
}

Routine Starter(RoutineScheduler* scheduler, Recorder record) {
    record("starter");
    // Start does not run the new routine on the spot, so "starter goes on" comes before "started".
    scheduler->Start(Steps(record, "started", 1));
    record("starter goes on");
    co_await WaitFrames{1};
    record("starter ends");
}

TEST_F(RoutineSchedulerTest, RoutineStartedByAnotherTakesItsFirstStepInTheNextUpdate) {
    scheduler.Start(Starter(&scheduler, record));
    RunFrames(1);
    // The new routine is already counted, although its first step comes with the next update.
    EXPECT_EQ(scheduler.Count(), 2u);
    RunFrames(2);
    // On frame 1 the starter goes first because it was started first.
    EXPECT_EQ(events, (std::vector<std::string>{"starter@0", "starter goes on@0", "starter ends@1",
                                                "started@1", "started ends@2"}));
}

// --- Stopping ---------------------------------------------------------------------------------

Routine Guarded(Recorder record, std::string name) {
    // Constructed with the first step, not when the routine is created. A routine stopped before
    // that has no guard to destroy and records nothing.
    Guard guard(record, name);
    while (true) {
        record(name);
        co_await WaitFrames{1};
    }
}

TEST_F(RoutineSchedulerTest, StopBetweenUpdatesDestroysTheFrameAtOnce) {
    RoutineHandle handle = scheduler.Start(Guarded(record, "a"));
    RoutineHandle copy = handle;
    RunFrames(2);
    scheduler.Stop(handle);
    EXPECT_FALSE(handle.IsValid());
    EXPECT_FALSE(copy.IsValid());
    EXPECT_EQ(scheduler.Count(), 0u);
    // The frame number is still 1 because no update came between the last step and Stop: the
    // destruction happened inside the call.
    EXPECT_EQ(events, (std::vector<std::string>{"a@0", "a@1", "a destroyed@1"}));
    // A stale copy may be stopped again, and the event count below proves that it does nothing.
    scheduler.Stop(copy);
    RunFrames(2);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(RoutineSchedulerTest, StopBeforeTheFirstStepRunsNothing) {
    RoutineHandle handle = scheduler.Start(Guarded(record, "a"));
    scheduler.Stop(handle);
    RunFrames(2);
    EXPECT_TRUE(events.empty()) << "the guard was never constructed";
    EXPECT_EQ(scheduler.Count(), 0u);
}

// Takes a pointer to the handle because the handle does not exist until Start returns, after the
// routine was created. It is read once the routine runs, when the caller has filled it in.
Routine StopsItself(RoutineScheduler* scheduler, const RoutineHandle* self, Recorder record) {
    Guard guard(record, "self");
    co_await WaitFrames{1};
    // A copy goes to Stop while *self is tested afterwards, which shows that stopping through one
    // handle invalidates the others.
    RoutineHandle handle = *self;
    scheduler->Stop(handle);
    record(self->IsValid() ? "still valid" : "invalid");
    // The frame cannot be destroyed while its own code is running, so the stop takes effect at
    // this suspension and the next line is not reached.
    co_await WaitFrames{1};
    record("resumed after stop");
}

TEST_F(RoutineSchedulerTest, StopFromInsideEndsAtTheNextSuspension) {
    RoutineHandle handle;
    handle = scheduler.Start(StopsItself(&scheduler, &handle, record));
    RunFrames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"invalid@1", "self destroyed@1"}));
    EXPECT_EQ(scheduler.Count(), 0u);
    RunFrames(2);
    EXPECT_EQ(events.size(), 2u);
}

// Stops the outermost routine of the chain it belongs to and then runs to its own end without
// suspending again.
Routine StopsRoot(RoutineScheduler* scheduler, const RoutineHandle* root, Recorder record) {
    Guard guard(record, "child");
    co_await WaitFrames{1};
    RoutineHandle handle = *root;
    scheduler->Stop(handle);
}

Routine AwaitsStopper(RoutineScheduler* scheduler, const RoutineHandle* self, Recorder record) {
    Guard guard(record, "parent");
    // The handle belongs to the parent, so stopping it from the child ends both.
    co_await StopsRoot(scheduler, self, record);
    record("parent resumed");
}

TEST_F(RoutineSchedulerTest, StopFromANestedRoutineEndsTheWholeChainInnermostFirst) {
    RoutineHandle handle;
    handle = scheduler.Start(AwaitsStopper(&scheduler, &handle, record));
    RunFrames(3);
    // "parent resumed" is missing: although the child finished normally, its caller is destroyed
    // instead of being resumed. The child goes first because the frame of the parent holds the
    // call.
    EXPECT_EQ(events, (std::vector<std::string>{"child destroyed@1", "parent destroyed@1"}));
    EXPECT_EQ(scheduler.Count(), 0u);
}

// other is a pointer so that the target may be started after this routine, as one of the cases
// needs.
Routine StopsOther(RoutineScheduler* scheduler, RoutineHandle* other, Recorder record) {
    co_await WaitFrames{1};
    record("stop b");
    scheduler->Stop(*other);
    record("stopped b");
}

TEST(RoutineSchedulerStopTest, StopFromAnotherRoutineDuringUpdate) {
    struct Case {
        const char* name;
        // Start order is also the order within an update, and so decides whether b has taken its
        // step on frame 1 before the stop arrives.
        bool stopperFirst;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"target already ran this update",
         false,
         {"b@0", "b@1", "stop b@1", "b destroyed@1", "stopped b@1"}},
        {"target not yet run this update",
         true,
         {"b@0", "stop b@1", "b destroyed@1", "stopped b@1"}},
    };
    for (const Case& c : cases) {
        // Declared before the scheduler so that a guard destroyed with it can still write here.
        std::vector<std::string> events;
        RoutineScheduler scheduler;
        const Recorder record{&scheduler, &events};
        RoutineHandle target;
        if (c.stopperFirst) {
            scheduler.Start(StopsOther(&scheduler, &target, record));
            target = scheduler.Start(Guarded(record, "b"));
        } else {
            target = scheduler.Start(Guarded(record, "b"));
            scheduler.Start(StopsOther(&scheduler, &target, record));
        }
        RunAt60(scheduler, 0, 3);
        EXPECT_EQ(events, c.expected) << c.name;
        EXPECT_EQ(scheduler.Count(), 0u) << c.name;
    }
}

// --- Nesting ----------------------------------------------------------------------------------

Routine Child(Recorder record, bool waits) {
    record("child begins");
    if (waits) {
        co_await WaitFrames{1};
    }
    record("child ends");
}

// Reaches its own wait after the child has ended, and so shows whether going into and out of a
// nested routine costs updates.
Routine Parent(Recorder record, bool childWaits) {
    record("parent begins");
    co_await Child(record, childWaits);
    record("parent resumes");
    co_await WaitFrames{1};
    record("parent ends");
}

TEST(RoutineSchedulerNestingTest, NestedRoutineRunsToItsEndThenTheCallerResumesAtOnce) {
    struct Case {
        bool childWaits;
        // With a waiting child, frame 1 holds both "child ends" and "parent resumes". Without the
        // wait all of it happens on frame 0, so nesting itself takes no update.
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {true,
         {"parent begins@0", "child begins@0", "child ends@1", "parent resumes@1",
          "parent ends@2"}},
        {false,
         {"parent begins@0", "child begins@0", "child ends@0", "parent resumes@0",
          "parent ends@1"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> events;
        RoutineScheduler scheduler;
        scheduler.Start(Parent(Recorder{&scheduler, &events}, c.childWaits));
        RunAt60(scheduler, 0, 3);
        EXPECT_EQ(events, c.expected) << "child waits: " << c.childWaits;
        EXPECT_EQ(scheduler.Count(), 0u);
    }
}

// Puts a wait before and after a nested Script, so that the deadline has to be handed down to the
// child and back up again.
Routine NestedScript(std::vector<Step> steps, const RoutineScheduler* scheduler,
                     std::vector<uint64_t>* resumedAt) {
    co_await WaitSeconds{0.05};
    resumedAt->push_back(scheduler->Frame());
    // Assigned first: g++ 12 destroys the frame twice for a routine chosen inside co_await.
    Routine nested = Script(std::move(steps), scheduler, resumedAt);
    co_await std::move(nested);
    co_await WaitSeconds{0.05};
    resumedAt->push_back(scheduler->Frame());
}

TEST_F(RoutineSchedulerTest, NestedWaitsCountFromTheCallersDeadline) {
    std::vector<uint64_t> resumedAt;
    scheduler.Start(NestedScript(Repeat(WaitSeconds{0.05}, 2), &scheduler, &resumedAt));
    RunFrames(20);
    // The first 3 is the caller's own wait and the second the child's first step on the same
    // frame. The child resumes on 6 and 9, and the caller's last wait counts on from there to 12.
    // Any loss at a hand-over would shift the later numbers.
    EXPECT_EQ(resumedAt, (std::vector<uint64_t>{3, 3, 6, 9, 12}));
}

// Counts destroyed frames instead of recording them by name, which stays cheap for a hundred
// thousand of them.
struct Counter {
    int* count;
    explicit Counter(int* target) : count(target) {}
    Counter(const Counter&) = delete;
    Counter& operator=(const Counter&) = delete;
    ~Counter() { ++*count; }
};

// Builds depth + 1 nested frames, since the call with depth 0 has one too. Only that innermost
// call waits.
Routine Chain(int depth, int* destroyed, int* bottomReached) {
    Counter counter(destroyed);
    if (depth > 0) {
        co_await Chain(depth - 1, destroyed, bottomReached);
    } else {
        co_await WaitFrames{1};
        ++*bottomReached;
    }
}

TEST(RoutineSchedulerNestingTest, DeepChainNeverGrowsTheStack) {
    // Resuming or destroying nested frames recursively overflows the stack under ASan at about
    // 30,000 levels here (symmetric transfer is no real jump without optimisation).
    constexpr int kDepth = 100000;
    enum class Ending { RunsOut, Stopped, SchedulerDestroyed };
    for (const Ending ending : {Ending::RunsOut, Ending::Stopped, Ending::SchedulerDestroyed}) {
        int destroyed = 0;
        int bottomReached = 0;
        // On the heap so that one of the endings can destroy it while the chain is alive.
        auto scheduler = std::make_unique<RoutineScheduler>();
        RoutineHandle handle = scheduler->Start(Chain(kDepth, &destroyed, &bottomReached));
        // One update goes down through all levels until the innermost one waits, so nothing has
        // been destroyed yet.
        scheduler->Update(0, 0);
        EXPECT_EQ(destroyed, 0);
        switch (ending) {
            case Ending::RunsOut:
                // The bottom ends and every caller ends after it within this single update.
                scheduler->Update(1.0 / 60, 1);
                EXPECT_EQ(bottomReached, 1);
                break;
            case Ending::Stopped:
                scheduler->Stop(handle);
                break;
            case Ending::SchedulerDestroyed:
                scheduler.reset();
                break;
        }
        // Each ending has to destroy each frame exactly once; a leak gives a smaller number, a
        // double destruction a larger one.
        EXPECT_EQ(destroyed, kDepth + 1) << static_cast<int>(ending);
        EXPECT_FALSE(handle.IsValid());
    }
}

// --- Failures and teardown --------------------------------------------------------------------

Routine Throws(Recorder record) {
    // Its record shows that the local objects of a throwing routine are destroyed.
    Guard guard(record, "thrower");
    co_await WaitFrames{1};
    throw std::runtime_error("boom");
}

// Has no handler, so an exception from the nested routine takes it down as well.
Routine AwaitsThrower(Recorder record) {
    Guard guard(record, "caller");
    co_await Throws(record);
    record("caller resumed");
}

TEST_F(RoutineSchedulerTest, ExceptionEndsItsChainAndIsLoggedWhileOthersGoOn) {
    LogCapture capture;
    RoutineHandle handle = scheduler.Start(AwaitsThrower(record));
    scheduler.Start(Steps(record, "other", 2));
    RunFrames(3);
    // "other" was started second and still takes its step on frame 1, after the failed chain has
    // been cleared away in the same update. "caller resumed" does not appear.
    EXPECT_EQ(events, (std::vector<std::string>{"other@0", "thrower destroyed@1",
                                                "caller destroyed@1", "other@1", "other ends@2"}));
    EXPECT_FALSE(handle.IsValid());
    EXPECT_TRUE(capture.Contains("Routine stopped: it threw boom"));
}

// Calls back into the scheduler from a destructor, which is the hardest moment for it: its list of
// routines changes while it is being emptied.
Routine StopsOnDestruction(RoutineScheduler* scheduler, RoutineHandle* other, Recorder record,
                           std::shared_ptr<int> token) {
    struct StopOther {
        RoutineScheduler* scheduler;
        RoutineHandle* other;
        std::shared_ptr<int> token;
        ~StopOther() {
            scheduler->Stop(*other);
            // Adds a routine during teardown. A scheduler that walked a fixed list would leave
            // this frame behind, and the token count would show it.
            scheduler->Start(HoldsToken(token));
        }
    };
    StopOther stopOther{scheduler, other, token};
    // Declared after stopOther and so destroyed before it, which puts "stopper destroyed" ahead of
    // the event that the Stop call causes.
    Guard guard(record, "stopper");
    while (true) {
        co_await WaitSeconds{1};
    }
}

TEST_F(RoutineSchedulerTest, DestroyingTheSchedulerDestroysEveryLiveFrame) {
    auto token = std::make_shared<int>(0);
    // Filled in after the stopper has been started, which works because the stopper keeps its
    // address and reads it on destruction.
    RoutineHandle later;
    auto local = std::make_unique<RoutineScheduler>();
    const Recorder localRecord{local.get(), &events};
    const RoutineHandle parent = local->Start(Parent(localRecord, true));
    local->Start(StopsOnDestruction(local.get(), &later, localRecord, token));
    later = local->Start(Guarded(localRecord, "later"));
    local->Start(HoldsToken(token));  // never takes a step
    // Takes the routines to their first suspension, so that the guards and the StopOther object
    // exist before the teardown.
    local->Update(0, 0);
    events.clear();
    // One reference here, two in the stopper's frame (its parameter and the StopOther member) and
    // one in the frame of HoldsToken.
    EXPECT_EQ(token.use_count(), 4);

    local.reset();
    // "later destroyed" appears once although both the stopper and the teardown reach that
    // routine, so its frame is not destroyed twice. The parent has no guard and leaves no event.
    EXPECT_EQ(events, (std::vector<std::string>{"stopper destroyed@0", "later destroyed@0"}))
        << "the stopper's destructor stops a live routine during teardown";
    EXPECT_EQ(token.use_count(), 1) << "routines started during teardown are destroyed too";
    EXPECT_FALSE(parent.IsValid());
    EXPECT_FALSE(later.IsValid());
}

}  // namespace
}  // namespace platform
