/*
 * Compares a fast JSON reader with nlohmann's parser. The fast reader may decline a text by
 * returning nothing, but whatever it does return must equal nlohmann's result. The tests cover
 * texts it has to read itself, texts it has to decline, where ParseJson then decides between a
 * value and an error, and the JSON files of the assets folder.
 */
#include "platform/base/JsonQuickRead.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/FileText.h"
#include "platform/base/Json.h"
#include "support/JsonIdentical.h"
#include "support/NestedJson.h"

namespace platform {
namespace {

// Made by appending, since some of these hold a NUL byte, which a literal would end at.
std::string Bytes(std::initializer_list<std::string_view> parts) {
    std::string bytes;
    for (const std::string_view part : parts)
        bytes.append(part);
    return bytes;
}

// The assertion on the optional leaves only this helper, before the dereference; the calling loop
// goes on with its next text. An empty difference means that the two trees agree.
void ExpectReadAsNlohmannReadsIt(const std::string& text) {
    const std::optional<nlohmann::json> quick = QuickReadJson(text);
    ASSERT_TRUE(quick) << "left to the full parser";
    EXPECT_EQ(JsonDifference(*quick, nlohmann::json::parse(text)), "");
}

TEST(QuickReadJsonTest, WellFormedTextReadsAsNlohmannReadsIt) {
    // The whole numbers sit at the edges of 64 bits: the largest unsigned, the smallest signed,
    // and 9223372036854775808, one more than a signed integer holds. The 30-digit number is
    // accepted because its ".0" makes it a double. In the object with "a" twice, nlohmann keeps
    // the last value, {"x":3}. The last two texts are exactly as deep as allowed, the object
    // itself counting as one level.
    const std::string cases[] = {
        "0",
        "-0",
        "7",
        "-7",
        "18446744073709551615",
        "-9223372036854775808",
        "9223372036854775808",
        "1.5",
        "-0.0",
        "0.1",
        "1e5",
        "1E-5",
        "-2.5e+3",
        "1.7976931348623157e308",
        "2.2250738585072014e-308",
        "4.9e-324",
        "123456789012345678901234567890.0",
        "true",
        "false",
        "null",
        R"("")",
        R"("plain")",
        R"("\" \\ \/ \b \f \n \r \t")",
        R"("\u00e9\u00E9 \u20ac \ud83d\ude00 \u0041")",
        R"("\u0000 after a NUL")",
        "\"\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xef\xbf\xbf \xf4\x8f\xbf\xbf\"",
        "{}",
        "[]",
        " \t\r\n [ 1 , { \"a\" : [ ] } ] \n",
        R"({"b":1,"a":2,"c":{"z":null,"y":[true,false]}})",
        R"({"a":1,"b":2,"a":{"x":3}})",
        R"([[1,2],[3,[4,[5]]],{"k":"v"},"s",-1,2.5])",
        NestedJsonLists(MAX_JSON_DEPTH, ""),
        "{\"a\":" + NestedJsonLists(MAX_JSON_DEPTH - 1, "") + "}",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        ExpectReadAsNlohmannReadsIt(text);
    }
}

TEST(QuickReadJsonTest, WhatItCannotVouchForIsLeftToTheFullParserAndReadsAsBefore) {
    struct Case {
        const char* what;
        std::string text;
        // Whether ParseJson accepts the text after the quick reader has declined it, so true does
        // not mean that the quick reader should take it.
        bool parses;
    };
    // Most rows are broken JSON that both refuse. The rows marked true are where nlohmann is more
    // lenient or changes the kind of number: 18446744073709551616 is one beyond the unsigned range
    // and becomes a double, and 1e-400 becomes zero. Bytes builds the texts with a NUL, whose
    // one-byte view needs its length given.
    const Case cases[] = {
        {"nothing", "", false},
        {"only space", "  \n", false},
        {"an unclosed object", "{", false},
        {"an unclosed list", "[1,2", false},
        {"a trailing comma", "[1,]", false},
        {"a member without a colon", R"({"a" 1})", false},
        {"a key that is no text", "{a:1}", false},
        {"two values", "1 2", false},
        {"a closing bracket too many", "[1]]", false},
        {"a NUL after the value, where nlohmann stops reading",
         Bytes({"{}", std::string_view("\0", 1), "x"}), true},
        {"a leading zero", "01", false},
        {"a point without digits after it", "1.", false},
        {"a point without digits before it", ".5", false},
        {"a lone minus", "-", false},
        {"a plus sign", "+1", false},
        {"an exponent without digits", "1e", false},
        {"an exponent sign without digits", "1e+", false},
        {"a cut word", "tru", false},
        {"a word in capitals", "Null", false},
        {"an unknown escape", R"("\x")", false},
        {"a short unicode escape", R"("\u12")", false},
        {"a unicode escape with a bad digit", R"("\u12g4")", false},
        {"a lone low surrogate", R"("\udc00")", false},
        {"a lone high surrogate", R"("\ud800")", false},
        {"a high surrogate before another escape", R"("\ud800\n")", false},
        {"a high surrogate before a letter escape", R"("\ud800\u0041")", false},
        {"an unclosed text", "\"abc", false},
        {"a control character in a text", "\"a\x01z\"", false},
        {"a NUL in a text", Bytes({"\"a", std::string_view("\0", 1), "z\""}), false},
        {"a byte that leads nothing", "\"\xff\"", false},
        {"a stray continuation byte", "\"\x80\"", false},
        {"an overlong form", "\"\xc0\xaf\"", false},
        {"a surrogate in UTF-8", "\"\xed\xa0\x80\"", false},
        {"above U+10FFFF", "\"\xf4\x90\x80\x80\"", false},
        {"a cut sequence", "\"\xe2\x82\"", false},
        {"a byte-order mark, which nlohmann skips", "\xef\xbb\xbf{\"a\":1}", true},
        {"a whole number beyond 64 bits, which nlohmann reads as a double", "18446744073709551616",
         true},
        {"a negative one beyond 64 bits", "-9223372036854775809", true},
        {"a fraction that overflows, which nlohmann refuses", "1e400", false},
        {"a fraction that underflows, which nlohmann reads as zero", "1e-400", true},
        {"one level too deep", NestedJsonLists(MAX_JSON_DEPTH + 1, ""), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(QuickReadJson(c.text));
        const auto parsed = ParseJson(c.text);
        ASSERT_EQ(parsed.IsOk(), c.parses) << (parsed ? parsed.Value().dump() : parsed.Error());
        // Only accepted texts are compared, because nlohmann's parse throws on the others.
        if (parsed) {
            EXPECT_EQ(JsonDifference(parsed.Value(), nlohmann::json::parse(c.text)), "");
        }
    }
}

// What the app reads at start is all authored here; none of it should need the full parser.
TEST(QuickReadJsonTest, EveryJsonFileOfTheAssetsIsReadQuickly) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GUNSIM_ASSETS_DIR)) {
        if (entry.path().extension() != ".json")
            continue;
        SCOPED_TRACE(entry.path().string());
        // A file that cannot be read becomes an empty text, which the quick reader declines, so it
        // fails the test and is not skipped.
        ExpectReadAsNlohmannReadsIt(ReadFileText(entry.path()).value_or(std::string()));
        ++files;
    }
    // Guards against a folder with few or no JSON files, where the loop would pass without having
    // checked much.
    EXPECT_GT(files, 50);
}

}  // namespace
}  // namespace platform
