/*
 * Compares squared lengths, so a reading needs no square root.
 */
#include "gun/ShakeDetector.h"

#include "platform/device/Accelerometer.h"

bool ShakeDetector::OnReading(platform::Vec3 acceleration, double seconds) {
    // _waited is false until the first shake, so the dead time cannot swallow that one.
    if (_waited && seconds - _lastShake < DEAD_SECONDS)
        return false;
    const float strength = acceleration.x * acceleration.x + acceleration.y * acceleration.y +
                           acceleration.z * acceleration.z;
    const float threshold = THRESHOLD_G * platform::STANDARD_GRAVITY;
    if (strength < threshold * threshold)
        return false;
    _waited = true;
    _lastShake = seconds;
    return true;
}
