/*
 * Checks how a number is grouped and set into a language's unit text, and in which direction a
 * finished text is shown. The tests build small Localization objects through one helper, so the
 * expected strings rest on the terms written here. The last test goes one step further and passes
 * the text to a Text component.
 */
#include "popups/TermFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/Localization.h"
#include "platform/text/Text.h"

namespace {

TEST(TermFormatTest, DigitsAreGroupedInThreesFromTheRight) {
    struct Case {
        int64_t value = 0;
        const char* separator = "";
        const char* grouped = "";
    };
    // 999 is the longest number without a separator and 1000 the first with one. The no-break
    // space takes two bytes in UTF-8, so a separator has to be a string. The minus sign is not
    // counted as a digit.
    for (const Case& c : {Case{0, ",", "0"}, Case{999, ",", "999"}, Case{1000, ",", "1,000"},
                          Case{1200, ".", "1.200"}, Case{1234567, "\u00a0", "1\u00a0234\u00a0567"},
                          Case{-45000, ",", "-45,000"}}) {
        EXPECT_EQ(GroupDigits(c.value, c.separator), c.grouped) << c.value;
    }
}

// key_plain holds no {0}, which gives the tests a unit without a place for the number.
platform::Language MakeLanguage(const char* code, bool rightToLeft, const char* group,
                                const char* rounds) {
    return {.code = code,
            .name = code,
            .rightToLeft = rightToLeft,
            .terms = {{"key_digit_group", group}, {"key_unit_rounds", rounds}, {"key_plain", "x"}}};
}

TEST(TermFormatTest, EachLanguagePutsTheNumberAndItsSeparatorWhereItsUnitSays) {
    platform::Localization localization({MakeLanguage("en", false, ",", "{0} rounds"),
                                         MakeLanguage("de", false, ".", "{0} Patronen"),
                                         MakeLanguage("ar", true, ",", "{0} طلقة")});
    struct Case {
        const char* code = "";
        const char* formatted = "";
    };
    for (const Case& c :
         {Case{"en", "1,200 rounds"}, Case{"de", "1.200 Patronen"}, Case{"ar", "1,200 طلقة"}}) {
        localization.SetCurrentLanguage(c.code);
        EXPECT_EQ(FormatCount(localization, "key_unit_rounds", 1200), c.formatted) << c.code;
    }
    // With no {0} to replace, the number follows the unit after a space.
    EXPECT_EQ(FormatTerm(localization, "key_plain", "7"), "x 7") << "a unit without a place";
}

TEST(TermFormatTest, OnlyATextWithRightToLeftLettersIsDrawnRightToLeft) {
    platform::Localization localization({MakeLanguage("ar", true, ",", "{0} طلقة")});
    platform::Text text;
    // The current language is right-to-left, yet this text stays left-to-right: its letters
    // decide, not the language.
    ShowLocalizedText(text, localization, "9×19 mm");
    EXPECT_EQ(text.GetText(), "9×19 mm");
    EXPECT_EQ(text.Direction(), platform::TextDirection::LeftToRight);
    ShowLocalizedText(text, localization, "15 طلقة");
    EXPECT_EQ(text.Direction(), platform::TextDirection::RightToLeft);
    EXPECT_NE(text.GetText(), "15 طلقة") << "put into display order";
}

}  // namespace
