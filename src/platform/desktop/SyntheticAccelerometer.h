#pragma once

#include "platform/device/Accelerometer.h"

namespace platform {

// An accelerometer for tests and headless runs: it reads what it was last moved to, a device
// lying at rest to begin with.
class SyntheticAccelerometer final : public Accelerometer {
public:
    static constexpr Vec3 AT_REST{0, STANDARD_GRAVITY, 0};

    Vec3 Read() override { return _reading; }
    void Move(Vec3 reading) { _reading = reading; }

private:
    Vec3 _reading = AT_REST;
};

}  // namespace platform
