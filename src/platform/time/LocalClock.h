#pragma once

#include "platform/time/LocalTime.h"

namespace platform {

// Where the app reads the local date and time from. The app reads the machine's clock in its
// time zone; tests and `gunsim --now` read a time that is set by hand.
class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual LocalTime Now() const = 0;
};

class SystemLocalClock final : public LocalClock {
public:
    LocalTime Now() const override;
};

class FixedLocalClock final : public LocalClock {
public:
    explicit FixedLocalClock(LocalTime now = {}) : _now(now) {}

    LocalTime Now() const override { return _now; }
    void Set(LocalTime now) { _now = now; }
    void Advance(int64_t ticks) { _now = _now.AddTicks(ticks); }

private:
    LocalTime _now;
};

}  // namespace platform
