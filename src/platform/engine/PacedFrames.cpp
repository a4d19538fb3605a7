#include "platform/engine/PacedFrames.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace platform {

namespace {

constexpr auto kBeat = std::chrono::microseconds(16667);

// When a due frame falls on the events' time; none when only a wake-up brings it.
std::optional<FrameEvents::TimePoint> OnEventTime(const FrameDue& due, const Engine& engine,
                                                  const FrameEvents& events) {
    if (due.IsWhenWoken())
        return std::nullopt;
    const std::chrono::duration<double> left(due.Time() - engine.GetClock().Now());
    // Rounded up: waking a little early would find nothing due.
    return events.Now() + std::chrono::ceil<FrameEvents::TimePoint::duration>(left);
}

}  // namespace

void RunPacedFrames(Engine& engine, FrameEvents& events, const std::function<bool()>& stop,
                    IdleFrames idle) {
    auto beat = events.Now();
    while (!events.QuitRequested() && !stop()) {
        engine.Tick(0);
        beat = std::max(beat + kBeat, events.Now());
        const FrameDue next = engine.NextFrameDue();
        if (idle == IdleFrames::Sleep && !next.IsAtOnce()) {
            const std::optional<FrameEvents::TimePoint> wakeAt = OnEventTime(next, engine, events);
            if (!wakeAt || *wakeAt > beat) {
                events.SleepUntilEvent(wakeAt);
                engine.LimitNextDelta(std::chrono::duration<double>(kBeat).count());
                // The beat starts again from the frame the wake-up brings, so that frame is not
                // taken for a late one and followed by another at once.
                beat = std::max(beat, events.Now());
            }
        }
        events.HandleUntil(beat);
    }
}

}  // namespace platform
