/*
 * Checks how a camera frame is sized to fit a request: it keeps its shape and is not enlarged.
 */
#include "platform/device/CameraPictureSize.h"

#include <gtest/gtest.h>

#include <ostream>

namespace platform {
namespace {

struct FitCase {
    const char* name;
    PictureSize frame;
    PictureSize requested;
    PictureSize expected;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

class CameraPictureSizeTest : public ::testing::TestWithParam<FitCase> {};

// The smaller ratio decides: 1280 x 960 into 960 x 540 gives 0.75 and 0.5625, hence 720 x 540. A
// portrait frame turns the request first, so 1080 x 1920 is fitted into 540 x 960. For 4000 x 2
// into 100 x 100 the height would be 0.05 and is raised to 1.
TEST_P(CameraPictureSizeTest, FitsTheFrameIntoTheRequest) {
    const FitCase& c = GetParam();
    EXPECT_EQ(FitCameraPicture(c.frame, c.requested), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CameraPictureSizeTest,
    ::testing::Values(
        FitCase{"a smaller frame is kept", {640, 480}, {960, 540}, {640, 480}},
        FitCase{"a larger frame of the request's shape is scaled to it",
                {1920, 1080},
                {960, 540},
                {960, 540}},
        FitCase{"a portrait frame meets a landscape request side by side",
                {1080, 1920},
                {960, 540},
                {540, 960}},
        FitCase{
            "the tighter side decides and the shape is kept", {1280, 960}, {960, 540}, {720, 540}},
        FitCase{"a request without a size keeps the frame", {1280, 720}, {0, 0}, {1280, 720}},
        FitCase{"a frame without a size gives none", {0, 480}, {960, 540}, {0, 0}},
        FitCase{"a sliver keeps at least one pixel", {4000, 2}, {100, 100}, {100, 1}}));

}  // namespace
}  // namespace platform
