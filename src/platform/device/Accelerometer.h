#pragma once

#include "platform/base/Math.h"

namespace platform {

// The device's accelerometer: the acceleration it feels, in metres per second squared along the
// device's axes, gravity included (a phone lying still reads about 9.81 along one axis). A run
// registers one only where the device has one.
class Accelerometer {
public:
    virtual ~Accelerometer() = default;
    // The latest reading.
    virtual Vec3 Read() = 0;
};

// Standard gravity, the reading of a device at rest.
inline constexpr float STANDARD_GRAVITY = 9.80665f;

}  // namespace platform
