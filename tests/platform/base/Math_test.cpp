/*
 * Checks that the difference between two angles in degrees is wrapped to the shorter turn.
 */
#include "platform/base/Math.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(MathTest, DeltaAngleTakesTheShortWay) {
    struct Case {
        float from, to, expected;
    };
    // From 350 to 10 is -340, wrapped to 20; a half turn stays +180.
    for (const Case c : {Case{0, -3, -3}, Case{350, 10, 20}, Case{10, 350, -20}, Case{0, 180, 180},
                         Case{-90, 90, 180}, Case{720, 3, 3}}) {
        EXPECT_FLOAT_EQ(DeltaAngle(c.from, c.to), c.expected) << c.from << " -> " << c.to;
    }
}

}  // namespace
}  // namespace platform
