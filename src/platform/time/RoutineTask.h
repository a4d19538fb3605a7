#pragma once

#include <cstdint>

#include "platform/base/Coroutine.h"

namespace platform {

class RoutinePromise;
class RoutineScheduler;

// The scheduler's record of one started routine and the chain of nested routines it is running.
// Routine frames point at it; handles watch it weakly. Only the scheduler and the promise use it.
struct RoutineTask {
    enum class Wake : uint8_t { FirstStep, Seconds, Frames, Nested, None };
    enum class State : uint8_t { Live, Finished, Stopped };

    explicit RoutineTask(const RoutineScheduler* owner) : scheduler(owner) {}

    const RoutineScheduler* const scheduler;
    // The innermost frame of the chain; each frame knows its caller, so the chain is destroyed
    // from here outwards without recursion.
    co::coroutine_handle<RoutinePromise> leaf;
    // The time the routine's waits count from: the deadline it last resumed from, or the frame
    // time after its first step or a frame wait. It keeps a periodic routine from drifting.
    double logicalTime = 0;
    double deadline = 0;
    uint32_t framesLeft = 0;
    Wake wake = Wake::FirstStep;
    State state = State::Live;
    // Set when the routine is stopped while it runs; its frames go at its next suspension.
    bool stopRequested = false;
    bool failed = false;
};

}  // namespace platform
