#pragma once

#include "platform/base/Math.h"

// Tells a shake of the phone from its readings: a reading whose strength stands far above
// gravity's starts a shake, and for a short dead time after it nothing starts another, so that
// the swing back and the shaking hand's jitter make one shake, not several.
class ShakeDetector {
public:
    // How many times gravity a reading must reach; a phone carried or turned stays well below.
    static constexpr float THRESHOLD_G = 2.5f;
    static constexpr double DEAD_SECONDS = 0.5;

    // The reading at a moment in seconds; true when it starts a shake.
    bool OnReading(platform::Vec3 acceleration, double seconds);

private:
    bool _waited = false;
    double _lastShake = 0;
};
