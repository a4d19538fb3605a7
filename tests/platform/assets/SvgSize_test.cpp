/*
 * Feeds the opening text of SVG files to SvgSize and compares the width and height it finds, with
 * zero for whatever cannot be determined.
 */
#include "platform/assets/SvgSize.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(SvgSizeTest, ReadsTheTagsLengthsThenItsViewBox) {
    struct Case {
        const char* head = "";
        Vec2 size;
    };
    // Units such as em fall back to the viewBox, whose third and fourth numbers are the size. Of
    // repeated attributes the first readable one counts, and a tag that never closes gives zero.
    const Case cases[] = {
        {R"(<?xml version="1.0"?><svg width="120" height="80">)", {120, 80}},
        {R"(<svg xmlns="x" width = ' 12.5px ' height="4px" viewBox="0 0 9 9">)", {12.5f, 4}},
        {R"(<svg width="2em" height="3em" viewBox="0 0 40 30">)", {40, 30}},
        {R"(<svg stroke-width="5" viewBox="-10,-20, 64 ,48">)", {64, 48}},
        {R"(<svg width="10" viewBox="0 0 -5 5">)", {10, 0}},
        {R"(<svg
width="7"	height="9">)",
         {7, 9}},
        {R"(<svg width="1" width="3" height="2">)", {1, 2}},
        {R"(<svg width="bad" width="3" height="2">)", {3, 2}},
        {R"(<svg width="3" height="2" )", {}},
        {R"(<svg>)", {}},
        {"no tag at all", {}},
        {R"(<g width="5" height="5"><svg viewBox="0 0 8 6">)", {8, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        const Vec2 size = SvgSize(c.head);
        EXPECT_FLOAT_EQ(size.x, c.size.x);
        EXPECT_FLOAT_EQ(size.y, c.size.y);
    }
}

}  // namespace
}  // namespace platform
