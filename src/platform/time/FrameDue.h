#pragma once

#include <algorithm>
#include <limits>

namespace platform {

// When the frame loop must run its next frame: at once while something moves or counts frames,
// at a time on the engine's clock when the first thing to come is a timed wait, or only when
// something from outside (input, another thread) wakes the loop. A loop that finds no frame due
// at once may sleep until then.
class FrameDue {
public:
    static constexpr FrameDue AtOnce() { return FrameDue(-kInfinity); }
    static constexpr FrameDue At(double time) { return FrameDue(time); }
    static constexpr FrameDue WhenWoken() { return FrameDue(kInfinity); }

    constexpr bool IsAtOnce() const { return _time == -kInfinity; }
    constexpr bool IsWhenWoken() const { return _time == kInfinity; }
    // On the engine's clock: minus infinity at once, infinity when woken.
    constexpr double Time() const { return _time; }
    // The earlier of the two.
    constexpr FrameDue Or(FrameDue other) const { return FrameDue(std::min(_time, other._time)); }

    constexpr bool operator==(const FrameDue&) const = default;

private:
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();
    explicit constexpr FrameDue(double time) : _time(time) {}

    double _time;
};

}  // namespace platform
