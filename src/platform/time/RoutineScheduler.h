#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/time/FrameDue.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineHandle.h"
#include "platform/time/RoutineTask.h"

namespace platform {

// Runs routines on the main thread, one step each per update at most. Routines resume only from
// Update, never inline from Start or Stop: a started routine takes its first step at the next
// update, also when another routine started it. A nested routine (`co_await Child()`) runs within
// its caller's step, at once and to its end; the scheduler resumes each frame of such a chain from
// one loop, so the depth of nesting never grows the machine stack.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    // Destroys every live routine's frames; their handles turn invalid.
    ~RoutineScheduler();

    RoutineHandle Start(Routine routine);

    // Ends the routine and destroys its frames at once, and resets the handle. A routine that stops
    // itself runs on to its next suspension and is destroyed there. Does nothing for an invalid
    // handle.
    void Stop(RoutineHandle& handle);

    // Called once per frame with the frame's time in seconds and its number.
    void Update(double now, uint64_t frame);

    // When the next update has a routine to resume: at once for a first step or a wait for
    // frames, at the earliest deadline of the waits for seconds, or never while none is live. A
    // deadline is given as it is, not earlier by the rounding the update allows for, so a loop
    // that wakes at it finds the routine due.
    FrameDue NextWake() const;

    size_t Count() const { return _liveCount; }
    // The time and frame number of the latest update.
    double Now() const { return _now; }
    uint64_t Frame() const { return _frame; }

private:
    static bool TakeWake(RoutineTask& task, double now);
    void Run(RoutineTask& task);
    void End(RoutineTask& task, RoutineTask::State state);
    static void DestroyChain(RoutineTask& task);

    std::vector<std::shared_ptr<RoutineTask>> _tasks;
    RoutineTask* _running = nullptr;
    size_t _liveCount = 0;
    double _now = 0;
    uint64_t _frame = 0;
    bool _updating = false;
    bool _destroying = false;
    bool _hasEnded = false;
};

}  // namespace platform
