/*
 * Tests two conversions between floating-point numbers and text that follow the conventions of
 * std::to_chars and std::from_chars: a pointer to where the work stopped and an error code.
 * Written and Read wrap them for the cases that must succeed, and the round-trip test feeds one
 * into the other. The remaining tests call the conversions directly, to look at the pointer, the
 * error and the untouched value.
 */
#include "platform/base/FloatChars.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace platform {
namespace {

// Being a template, it passes a float on as a float, so the shortest text is chosen for that type.
// The string is built from the range up to the returned pointer and needs no closing NUL.
template <class F>
std::string Written(F value) {
    std::array<char, 40> text{};
    const auto written = PrintfFloatToChars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(written.ec, std::errc());
    return {text.data(), written.ptr};
}

// Expects the whole text to be used up, so a number followed by leftovers fails here.
double Read(std::string_view text) {
    double value = 0;
    const auto read = StrtodFloatFromChars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(read.ec, std::errc()) << text;
    EXPECT_EQ(read.ptr, text.data() + text.size()) << text;
    return value;
}

// The printf form is what the web build writes with: each value reads back exactly, in as few
// digits as the standard call uses.
TEST(FloatCharsTest, PrintfFormWritesTheShortestTextThatReadsBack) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {{0.1, "0.1"},
                          {-2.5, "-2.5"},
                          {1.0 / 3.0, "0.3333333333333333"},
                          {1e-300, "1e-300"},
                          {123456.789, "123456.789"},
                          {0.0, "0"},
                          {std::numeric_limits<double>::max(), "1.7976931348623157e+308"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Written(c.value), c.text);
        EXPECT_EQ(Read(Written(c.value)), c.value) << c.text;
    }
    // Widened to a double first, 0.1F would need 0.10000000149011612 to read back; as a float,
    // "0.1" is enough.
    EXPECT_EQ(Written(0.1F), "0.1");
    EXPECT_EQ(Written(16777216.0F), "16777216");
    EXPECT_EQ(static_cast<float>(Read(Written(1.0F / 3.0F))), 1.0F / 3.0F);
}

TEST(FloatCharsTest, PrintfFormReportsTooSmallABuffer) {
    std::array<char, 4> text{};
    // The shortest text, 0.3333333333333333, takes 18 characters and the buffer has 4.
    const auto written = PrintfFloatToChars(text.data(), text.data() + text.size(), 1.0 / 3.0);
    EXPECT_EQ(written.ec, std::errc::value_too_large);
}

// strtod reads more than from_chars does; the forms from_chars refuses are refused here too.
TEST(FloatCharsTest, StrtodFormRefusesWhatFromCharsRefuses) {
    for (const std::string_view text : {"", "+1", " 1", "\t1", "abc", "."}) {
        // A marker that none of the texts could produce: it must still be 7 afterwards, since a
        // refused text leaves the value alone.
        double value = 7;
        const auto read = StrtodFloatFromChars(text.data(), text.data() + text.size(), value);
        EXPECT_EQ(read.ec, std::errc::invalid_argument) << '"' << text << '"';
        EXPECT_EQ(read.ptr, text.data()) << '"' << text << '"';
        EXPECT_EQ(value, 7) << '"' << text << '"';
    }
}

TEST(FloatCharsTest, StrtodFormStopsAtTheEndOfTheNumberAndTheRange) {
    const std::string_view text = "1.5e3,2";
    double value = 0;
    const auto read = StrtodFloatFromChars(text.data(), text.data() + 3, value);
    EXPECT_EQ(read.ptr, text.data() + 3);  // only the given range is read, not "e3"
    EXPECT_EQ(value, 1.5);
    const std::string_view tail = "2.25xyz";
    const auto partial = StrtodFloatFromChars(tail.data(), tail.data() + tail.size(), value);
    EXPECT_EQ(partial.ptr, tail.data() + 4);
    EXPECT_EQ(value, 2.25);
    const std::string_view hex = "0x10";  // from_chars reads the 0 and stops
    EXPECT_EQ(StrtodFloatFromChars(hex.data(), hex.data() + hex.size(), value).ptr, hex.data() + 1);
    EXPECT_EQ(value, 0);
    // The largest double is about 1.8e308, so this is a well-formed number that no double can
    // hold.
    const std::string_view huge = "1e999";
    EXPECT_EQ(StrtodFloatFromChars(huge.data(), huge.data() + huge.size(), value).ec,
              std::errc::result_out_of_range);
}

}  // namespace
}  // namespace platform
