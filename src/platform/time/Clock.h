#pragma once

#include <chrono>

namespace platform {

// The time every wait and tween reads, in seconds. The app reads real time; tests and headless
// runs advance virtual time by hand, so nothing depends on the wall clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
};

class RealClock final : public Clock {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }

private:
    const std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

class VirtualClock final : public Clock {
public:
    double Now() const override { return _now; }
    void Advance(double seconds) { _now += seconds; }
    void Set(double seconds) { _now = seconds; }

private:
    double _now = 0;
};

}  // namespace platform
