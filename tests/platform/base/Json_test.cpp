/*
 * Tests the limits that ParseJson puts on its input and its error messages. Nesting is limited by
 * depth, whatever the length of the text, and errors stay short even for inputs of a million
 * characters. The last test covers the excerpt functions, which shorten texts and values.
 */
#include "platform/base/Json.h"

#include <gtest/gtest.h>

#include <string>

#include "support/NestedJson.h"

namespace platform {
namespace {

TEST(ParseJsonTest, NestingBeyondTheLimitIsRefusedBeforeATreeIsBuilt) {
    struct Case {
        const char* what;
        std::string text;
        bool parses;
    };
    const std::string atLimit = NestedJsonLists(MAX_JSON_DEPTH);
    // Only brackets outside texts count. If the escaped quote ended its text, the quotes after it
    // would pair up wrongly and the 1000 braces would be counted as nesting. The 100 leading
    // closing brackets must not push the depth below zero and so allow deeper nesting later.
    const Case cases[] = {
        {"as deep as allowed", atLimit, true},
        {"one level deeper", NestedJsonLists(MAX_JSON_DEPTH + 1), false},
        {"a record member 50,000 lists deep",
         R"({"gunIdUnlocked":[)" + std::string(50000, '[') + std::string(50000, ']') + "]}", false},
        {"objects count like lists", std::string(MAX_JSON_DEPTH + 1, '{'), false},
        {"brackets inside a text do not count", "[\"" + std::string(1000, '[') + "\"]", true},
        {"an escaped quote does not end the text", R"(["\"" ,")" + std::string(1000, '{') + "\"]",
         true},
        {"unclosed but shallow lists are plain syntax errors", std::string(10, '['), false},
        {"closing brackets never make room for more", std::string(100, ']') + atLimit, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto parsed = ParseJson(c.text);
        EXPECT_EQ(parsed.IsOk(), c.parses) << (parsed ? "" : parsed.Error());
    }
    const auto deep = ParseJson(NestedJsonLists(50000));
    ASSERT_FALSE(deep);
    // Bytes are counted from 0: bytes 0 to 63 open the 64 allowed lists, and byte 64 opens one too
    // many.
    EXPECT_EQ(deep.Error(), "nested deeper than 64 levels at byte 64");
}

TEST(ParseJsonTest, AnErrorQuotesOnlyAShortExcerptOfTheInput) {
    // Made by appending: GCC 12 at -O3 takes a literal joined with + to a string for an overlap.
    const std::string cases[] = {
        std::string("\"").append(1000000, 'x'),                // a text that never ends
        std::string("[1, ").append(100000, '7').append("x]"),  // a broken number
        std::string("tru").append(100000, 'e'),
    };
    for (const std::string& text : cases) {
        const auto parsed = ParseJson(text);
        ASSERT_FALSE(parsed);
        EXPECT_LE(parsed.Error().size(), 200u) << parsed.Error().substr(0, 300);
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // error still begins with nlohmann's own prefix.
        EXPECT_EQ(parsed.Error().rfind("[json.exception.", 0), 0u) << parsed.Error();
    }
}

TEST(ExcerptTest, LongTextsAndBigValuesAreShortened) {
    struct Case {
        nlohmann::json value;
        const char* excerpt;
    };
    // Texts keep their quotes, so "+10" cannot be mistaken for a number. Lists and objects are
    // described by their own size alone, which is why 63 nested lists give "a list of size 1".
    const Case cases[] = {
        {5, "5"},
        {-1, "-1"},
        {true, "true"},
        {nullptr, "null"},
        {2.5, "2.5"},
        {"+10", "\"+10\""},
        {std::string(1000, 'a'), "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...\""},
        {nlohmann::json::array({1, 2, 3}), "a list of size 3"},
        {nlohmann::json::parse(NestedJsonLists(MAX_JSON_DEPTH - 1)), "a list of size 1"},
        {nlohmann::json::object({{"a", 1}}), "an object of size 1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValueExcerpt(c.value), c.excerpt);
    // A cut never splits a character: 39 bytes of 'a', then a two-byte 'é' across the limit.
    EXPECT_EQ(Excerpt(std::string(39, 'a') + "\xc3\xa9" + "tail"), std::string(39, 'a') + "...");
}

}  // namespace
}  // namespace platform
