#include "platform/sdl/WindowFit.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(WindowFitTest, TheWindowKeepsItsShapeAndFitsWithinMostOfTheUsableArea) {
    const struct {
        const char* name = "";
        int width = 0;
        int height = 0;
        PixelRect usable;
        PixelRect expected;
    } cases[] = {
        {"a laptop's 1366x768", 540, 960, {0, 0, 1366, 768}, {488, 38, 389, 691}},
        {"a panel at the top", 540, 960, {0, 32, 1366, 736}, {496, 69, 373, 662}},
        {"a tall enough display keeps the size",
         540,
         960,
         {0, 0, 1920, 1200},
         {690, 120, 540, 960}},
        {"a second display to the right", 540, 960, {1920, 0, 1366, 768}, {2408, 38, 389, 691}},
        {"a narrow portrait display", 540, 960, {0, 0, 480, 1920}, {24, 576, 432, 768}},
    };
    for (const auto& c : cases) {
        const PixelRect got = FitWindowOnDisplay(c.width, c.height, c.usable);
        EXPECT_EQ(got, c.expected)
            << c.name << ": " << got.x << "," << got.y << " " << got.width << "x" << got.height;
        EXPECT_GE(got.y, c.usable.y) << c.name << ": the title bar is on the display";
        EXPECT_LE(got.y + got.height, c.usable.y + c.usable.height) << c.name;
    }
}

TEST(WindowFitTest, AWindowOutsideThePhonesShapesIsBoxedAroundTheCanvas) {
    const struct {
        const char* name = "";
        int width = 0;
        int height = 0;
        PixelRect expected;
    } cases[] = {
        {"the portrait shape fills the window", 540, 960, {0, 0, 540, 960}},
        {"a tall phone's shape fills it too", 450, 1000, {0, 0, 450, 1000}},
        {"landscape is pillarboxed", 900, 600, {281, 0, 338, 600}},
        {"full screen on a laptop", 1366, 768, {467, 0, 432, 768}},
        {"taller than any phone is letterboxed", 300, 1000, {0, 150, 300, 700}},
    };
    for (const auto& c : cases) {
        const PixelRect got = PortraitViewport(c.width, c.height);
        EXPECT_EQ(got, c.expected)
            << c.name << ": " << got.x << "," << got.y << " " << got.width << "x" << got.height;
    }
}

}  // namespace
}  // namespace platform
