/*
 * Feeds ShakeDetector tables of acceleration readings with rising times and compares the indexes
 * at which it reports a shake with the expected ones. A new detector for each case keeps one
 * case's dead time out of the next.
 */
#include "gun/ShakeDetector.h"

#include <gtest/gtest.h>

#include <vector>

#include "gun/CatalogueGuns.h"
#include "platform/device/Accelerometer.h"

namespace {

// Readings 50 ms apart; which of them start a shake.
TEST(ShakeDetectorTest, AHardSwingIsOneShakeAndGravityOrAGentleMoveIsNone) {
    struct Case {
        const char* what;
        std::vector<platform::Vec3> readings;
        std::vector<int> shakes;
    };
    const platform::Vec3 rest{0, kG, 0};
    const platform::Vec3 swing{3 * kG, kG, 0};
    const platform::Vec3 back{-3 * kG, kG, 0};
    // Reading 20 of the fourth case comes at 20 * 0.05 = 1 s. In the last case the phone never
    // rests: readings 1 to 9 are swallowed, and reading 10, half a second after the first shake,
    // starts another.
    const Case cases[] = {
        {"at rest, on any axis", {rest, {kG, 0, 0}, {0, 0, -kG}}, {}},
        {"carried and turned", {{1.5f * kG, kG, 0}, {0, 2 * kG, 0}}, {}},
        {"one swing and its way back", {rest, swing, back, swing, rest}, {1}},
        {"two swings a second apart",
         {swing, rest, rest, rest, rest, rest, rest, rest, rest, rest, rest,
          rest,  rest, rest, rest, rest, rest, rest, rest, rest, swing},
         {0, 20}},
        {"a swing right after the dead time",
         {swing, back, back, back, back, back, back, back, back, back, back, back},
         {0, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShakeDetector detector;
        std::vector<int> shakes;
        for (size_t i = 0; i < c.readings.size(); ++i) {
            if (detector.OnReading(c.readings[i], 0.05 * static_cast<double>(i)))
                shakes.push_back(static_cast<int>(i));
        }
        EXPECT_EQ(shakes, c.shakes);
    }
}

}  // namespace
