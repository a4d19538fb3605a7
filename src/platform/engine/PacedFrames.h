#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace platform {

class Engine;

// Where a loop on real time gets its events and its time: the window's input in the app, a
// script on virtual time in tests.
class FrameEvents {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~FrameEvents() = default;

    virtual TimePoint Now() const = 0;
    virtual bool QuitRequested() const = 0;
    // Waits for events until the deadline and handles each as it arrives.
    virtual void HandleUntil(TimePoint deadline) = 0;
    // Sleeps until the first event (a wake-up from another thread included) and handles what
    // has arrived, or until the time, when one is given.
    virtual void SleepUntilEvent(std::optional<TimePoint> until) = 0;
};

enum class IdleFrames {
    // With nothing to do, the loop sleeps until an event or the engine's first timed wait.
    Sleep,
    // The loop keeps the beat whatever the engine has to do (nothing could wake it).
    Tick,
};

// Runs the engine's frames on the beat of about 60 a second until the events ask to quit or
// stop says so. Between frames it handles events as they come, so a press acts at once rather
// than with the next frame; a late frame moves the beat instead of running the missed frames
// back to back. When the engine has nothing due before the next beat, the loop sleeps until an
// event, a wake-up or the engine's first timed wait, and the frame after a sleep counts at most
// one beat of time, since nothing moved while it slept.
void RunPacedFrames(Engine& engine, FrameEvents& events, const std::function<bool()>& stop,
                    IdleFrames idle);

}  // namespace platform
