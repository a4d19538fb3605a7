/*
 * Tests UTF-8 decoding, counting and encoding at the boundaries of each sequence length and on
 * malformed bytes. Forwards and Backwards cut the same text into steps from either end, and both
 * must give the expected list, whose size must also equal the count. Encoding is checked
 * separately, against exact bytes.
 */
#include "platform/base/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// One decoded piece of a text. Comparing the length as well as the code point shows where a
// malformed text was cut, not just that it was replaced.
struct Step {
    char32_t codePoint;
    size_t length;
    bool valid;

    friend bool operator==(const Step&, const Step&) = default;
    // Prints a step as U+20ac/3, with " bad" added if invalid, for readable failures. The cast is
    // needed because C++20 streams do not accept char32_t, and the switch back to decimal keeps
    // the length out of hex.
    friend std::ostream& operator<<(std::ostream& out, const Step& s) {
        return out << "U+" << std::hex << static_cast<uint32_t>(s.codePoint) << std::dec << "/"
                   << s.length << (s.valid ? "" : " bad");
    }
};

constexpr char32_t kBad = Utf8::kReplacement;

std::vector<Step> Forwards(std::string_view text) {
    std::vector<Step> steps;
    while (!text.empty()) {
        // For text that is not empty the decoded length must be at least 1, or this loop would
        // never end.
        const Utf8::Decoded d = Utf8::Decode(text);
        steps.push_back({d.codePoint, d.length, d.valid});
        text.remove_prefix(d.length);
    }
    return steps;
}

// Walking back from the end by LastLength must cut the text where walking forwards does.
std::vector<Step> Backwards(std::string_view text) {
    std::vector<Step> steps;
    while (!text.empty()) {
        const size_t length = Utf8::LastLength(text);
        const Utf8::Decoded d = Utf8::Decode(text.substr(text.size() - length));
        // Stores the length found from the end, not the one Decode reports. Steps are found last
        // to first, so each goes in at the front.
        steps.insert(steps.begin(), {d.codePoint, length, d.valid});
        text.remove_suffix(length);
    }
    return steps;
}

TEST(Utf8Test, DecodesEachSequenceOrReplacesItOnce) {
    struct Case {
        const char* why;
        std::string bytes;
        std::vector<Step> steps;
    };
    // A complete but forbidden sequence, such as an overlong form or a surrogate, is replaced once
    // as a whole, and so is a truncated one: F0 9F 94 gives one step of length 3. Continuation
    // bytes without a lead are replaced one by one. An encoded U+FFFD has the same code point as a
    // replacement, and only the valid flag tells them apart.
    const Case cases[] = {
        {"empty", "", {}},
        {"NUL is a character", std::string("\0", 1), {{0, 1, true}}},
        {"one byte", "A\x7F", {{'A', 1, true}, {0x7F, 1, true}}},
        {"two bytes", "\xC2\x80\xDF\xBF", {{0x80, 2, true}, {0x7FF, 2, true}}},
        {"three bytes",
         "\xE0\xA0\x80\xEF\xBF\xBF\xEF\xBF\xBD",
         {{0x800, 3, true}, {0xFFFF, 3, true}, {0xFFFD, 3, true}}},
        {"four bytes",
         "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
         {{0x10000, 4, true}, {0x10FFFF, 4, true}}},
        {"last before the surrogates", "\xED\x9F\xBF", {{0xD7FF, 3, true}}},
        {"truncated at the end", "a\xF0\x9F\x94", {{'a', 1, true}, {kBad, 3, false}}},
        {"truncated before ASCII", "\xE2\x82z", {{kBad, 2, false}, {'z', 1, true}}},
        {"truncated before a lead", "\xC3\xC3\xA9", {{kBad, 1, false}, {0xE9, 2, true}}},
        {"overlong two bytes", "\xC0\xAF\xC1\xBF", {{kBad, 2, false}, {kBad, 2, false}}},
        {"overlong three bytes", "\xE0\x9F\xBF", {{kBad, 3, false}}},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", {{kBad, 4, false}}},
        {"encoded surrogates", "\xED\xA0\x80\xED\xBF\xBF", {{kBad, 3, false}, {kBad, 3, false}}},
        {"above U+10FFFF",
         "\xF4\x90\x80\x80\xF7\xBF\xBF\xBF",
         {{kBad, 4, false}, {kBad, 4, false}}},
        {"stray continuation", "a\x80z", {{'a', 1, true}, {kBad, 1, false}, {'z', 1, true}}},
        {"continuation beyond the sequence",
         "\xE2\x82\xAC\x80\x80",
         {{0x20AC, 3, true}, {kBad, 1, false}, {kBad, 1, false}}},
        {"only continuations", "\x80\xBF", {{kBad, 1, false}, {kBad, 1, false}}},
        {"bytes that lead nothing", "\xF8\xFF", {{kBad, 1, false}, {kBad, 1, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Forwards(c.bytes), c.steps);
        EXPECT_EQ(Backwards(c.bytes), c.steps);
        EXPECT_EQ(Utf8::Count(c.bytes), c.steps.size());
    }
}

TEST(Utf8Test, EncodesScalarValuesAndReplacesTheRest) {
    struct Case {
        char32_t codePoint;
        std::string bytes;
    };
    // Pairs lie on either side of each change in length: 0x7F takes one byte and 0x80 two.
    // Surrogates and values above 0x10FFFF come out as EF BF BD, the encoding of U+FFFD.
    const Case cases[] = {
        {0, std::string("\0", 1)},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xD7FF, "\xED\x9F\xBF"},
        {0xD800, "\xEF\xBF\xBD"},
        {0xDFFF, "\xEF\xBF\xBD"},
        {0xE000, "\xEE\x80\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0x110000, "\xEF\xBF\xBD"},
        {0xFFFFFFFF, "\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<uint32_t>(c.codePoint));
        EXPECT_EQ(Utf8::Encode(c.codePoint), c.bytes);
        // Starts with a character in place, to show that Append adds to the string and does not
        // overwrite it.
        std::string appended = "x";
        Utf8::Append(appended, c.codePoint);
        EXPECT_EQ(appended, "x" + c.bytes);
    }
}

}  // namespace
}  // namespace platform
