#include "platform/jni/Utf16.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Utf16Test, WellFormedTextRoundTrips) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"", u""},
        {"Vibrate", u"Vibrate"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"\u00e9\u07ff", u"\u00e9\u07ff"},
        {"\u0800\uffff\ufffd", u"\u0800\uffff\ufffd"},
        {"\U00010000\U0001F52B\U0010FFFF", u"\U00010000\U0001F52B\U0010FFFF"},
    };
    for (const Case& c : cases) {
        std::u16string utf16;
        Utf16::FromUtf8(c.utf8, utf16);
        EXPECT_EQ(utf16, c.utf16) << c.utf8;
        EXPECT_EQ(Utf16::ToUtf8(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(Utf16Test, EachMalformedUtf8SequenceBecomesOneReplacement) {
    struct Case {
        const char* why;
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"stray continuation", "a\x80z", u"a\uFFFDz"},
        {"truncated at the end", "a\xF0\x9F\x94", u"a\uFFFD"},
        {"truncated before ASCII", "\xE2\x82z", u"\uFFFDz"},
        {"overlong", "\xC0\xAF", u"\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD"},
        {"invalid lead", "\xFF", u"\uFFFD"},
    };
    std::u16string utf16 = u"previous content";
    for (const Case& c : cases) {
        Utf16::FromUtf8(c.utf8, utf16);
        EXPECT_EQ(utf16, c.utf16) << c.why;
    }
}

TEST(Utf16Test, UnpairedSurrogatesBecomeReplacements) {
    const std::u16string lone{u'a', char16_t{0xDC00}, char16_t{0xD83D}, u'b', char16_t{0xD83D}};
    EXPECT_EQ(Utf16::ToUtf8(lone), "a\uFFFD\uFFFDb\uFFFD");
}

}  // namespace
}  // namespace platform
