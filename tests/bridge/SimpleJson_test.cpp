#include "bridge/SimpleJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using Value = SimpleJson::Value;
using List = SimpleJson::List;
using Dictionary = SimpleJson::Dictionary;

// Failure messages show values as the JSON text they write, type by type distinguishable enough.
void PrintTo(const Value& value, std::ostream* out) {
    *out << SimpleJson::Serialize(value);
}

namespace {

std::string Repeat(std::string_view text, size_t count) {
    std::string result;
    result.reserve(text.size() * count);
    for (size_t i = 0; i < count; ++i) {
        result += text;
    }
    return result;
}

// A list nested `depth` levels deep whose innermost level holds `innermost`, if anything.
Value NestedLists(size_t depth, std::optional<Value> innermost) {
    List level;
    if (innermost) {
        level.push_back(std::move(*innermost));
    }
    for (size_t i = 1; i < depth; ++i) {
        List outer;
        outer.push_back(std::move(level));
        level = std::move(outer);
    }
    return level;
}

struct ReadCase {
    const char* what;
    std::string json;
    Value expected;
};

TEST(SimpleJsonTest, ReadsLenientlyByItsTokenRules) {
    const ReadCase cases[] = {
        {"empty text", "", Value()},
        {"blanks only", " \t\n\r ", Value()},
        {"later duplicate member wins", R"({"a":1,"a":2})", Dictionary{{"a", 2}}},
        {"members keep first-seen order", R"({"b":1,"a":2,"b":3})", Dictionary{{"b", 3}, {"a", 2}}},
        {"commas anywhere are skipped", "[,,1,,]", List{1}},
        {"commas in an object are skipped", R"({,"a":1,,})", Dictionary{{"a", 1}}},
        {"missing commas are no error", "[1 2]", List{1, 2}},
        {"array cut off", "[1,2", Value()},
        {"object cut off after a complete member", R"({"a":1)", Value()},
        {"object cut off after a comma", R"({"a":1,)", Value()},
        {"unquoted member name", "{a:1}", Value()},
        {"member without colon", R"({"a" 1})", Value()},
        {"taken token ends the text where a name should start", R"({"a":1])", Value()},
        {"word ends the text where a name should start", R"({"a":1 true)", Value()},
        {"colon in an array", "[1:2]", Value()},
        {"closing brace in an array appends none", "[}]", List{Value()}},
        {"unknown word fails its array", "[1,foo,2]", Value()},
        {"outer array goes on after a failed inner one", "[[foo 1] 2]", List{Value(), 1}},
        {"text after the value is ignored", R"({"a":1} trailing [)", Dictionary{{"a", 1}}},
        {"words", "[true,false,null]", List{true, false, Value()}},
        {"words are case-sensitive", "TRUE", Value()},
        {"a word runs to a word break", "truex", Value()},
        {"closing token alone", "]", Value()},
        {"double", "1.5", 1.5},
        {"negative integer", "-7", -7},
        {"number followed by letters", "12abc", 0},
        {"dotted word that is no number", "1.2.3", 0.0},
        {"lone minus", "-", 0},
        {"integer exponent", "1e3", 1000},
        {"integer exponent that leaves a fraction", "15e-1", 0},
        {"double exponent", "1.5E2", 150.0},
        {"trailing sign", "5-", -5},
        {"fraction without leading digit", "-.5", -0.5},
        {"largest integer", "9223372036854775807", std::numeric_limits<int64_t>::max()},
        {"smallest integer", "-9223372036854775808", std::numeric_limits<int64_t>::min()},
        {"integer overflow", "9223372036854775808", 0},
        {"double overflow", "1.0e400", 0.0},
        {"simple escapes", R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {"unknown escape is dropped", R"("a\qb")", "ab"},
        {"unicode escape", R"("caf\u00E9")", "caf\u00e9"},
        {"escaped surrogate pair", R"("\ud83d\ude00")", "\U0001F600"},
        {"lone surrogate", R"("\ud800x")", "\uFFFDx"},
        {"raw UTF-8 passes through", "\"\u00e9\U0001F600\"", "\u00e9\U0001F600"},
        {"each damaged UTF-8 byte is replaced",
         "\"a\xff\xe2\x82"
         "b\"",
         "a\uFFFD\uFFFD\uFFFDb"},
        {"damaged keys are replaced before they are compared", "{\"\xe1\":1,\"\xe4\":2}",
         Dictionary{{"\uFFFD", 2}}},
        {"string cut off keeps what was read", R"("abc)", "abc"},
        {"string cut off inside an array", R"(["abc)", Value()},
        {"backslash at the end", R"("ab\)", "ab"},
        {"referral data", R"({"code":"K7QX2M","link":"https:\/\/vorn.page.link\/r?c=K7QX2M"})",
         Dictionary{{"code", "K7QX2M"}, {"link", "https://vorn.page.link/r?c=K7QX2M"}}},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(SimpleJson::Deserialize(c.json), c.expected) << c.what << ": " << c.json;
    }
}

TEST(SimpleJsonTest, ReadsNumbersAsTheTypeTheirTextGives) {
    EXPECT_TRUE(SimpleJson::Deserialize("1.0").Is<double>());
    EXPECT_TRUE(SimpleJson::Deserialize("1e2").Is<int64_t>());
    EXPECT_TRUE(SimpleJson::Deserialize("12abc").Is<int64_t>());
    EXPECT_TRUE(SimpleJson::Deserialize("1.x").Is<double>());
}

TEST(SimpleJsonTest, NullTextReadsAsNone) {
    EXPECT_TRUE(SimpleJson::Deserialize(static_cast<const char*>(nullptr)).IsNone());
}

// A \u escape whose four characters are cut short or are not hexadecimal adds nothing, and the
// four characters, counted as whole characters, are used up.
TEST(SimpleJsonTest, BrokenUnicodeEscapeIsDroppedAndReadingGoesOn) {
    const ReadCase cases[] = {
        {"not hexadecimal", R"("a\uZZ12b")", "ab"},
        {"hexadecimal at first", R"("a\u12G4b")", "ab"},
        {"a non-ASCII character among the four", "\"a\\u12\u00e94b\"", "ab"},
        {"cut short by the end", R"("a\u00)", "a"},
        {"the closing quote is among the four", R"(["a\u12"])", Value()},
        {"goes on in the object", R"({"a":"\uXYZW","b":2})", Dictionary{{"a", ""}, {"b", 2}}},
        {"broken low half of a pair", R"("\ud83d\uzzzzok")", "\uFFFDok"},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(SimpleJson::Deserialize(c.json), c.expected) << c.what << ": " << c.json;
    }
}

TEST(SimpleJsonTest, NestingPastTheDepthLimitReadsAsNone) {
    const size_t limit = SimpleJson::MAX_DEPTH;
    const std::string atLimit = Repeat("[", limit) + Repeat("]", limit);
    EXPECT_EQ(SimpleJson::Deserialize(atLimit), NestedLists(limit, std::nullopt));

    const std::string pastLimit = Repeat("[", limit + 1) + Repeat("]", limit + 1);
    EXPECT_EQ(SimpleJson::Deserialize(pastLimit), NestedLists(limit, Value()));

    // The too-deep value ends where the reading rules say, and the members after it are read.
    const std::string deepMember =
        R"({"deep":)" + Repeat("[{\"x\":", limit) + "1" + Repeat("}]", limit) + R"(,"after":2})";
    const Value read = SimpleJson::Deserialize(deepMember);
    ASSERT_NE(read.Find("after"), nullptr) << "reading stopped at the deep member";
    EXPECT_EQ(*read.Find("after"), Value(2));
}

TEST(SimpleJsonTest, AMillionOpeningBracketsReadAsNoneWithoutExhaustingTheStack) {
    constexpr size_t MILLION = 1'000'000;
    EXPECT_TRUE(SimpleJson::Deserialize(Repeat("[", MILLION)).IsNone());
    EXPECT_TRUE(SimpleJson::Deserialize(Repeat("{\"a\":", MILLION)).IsNone());
    EXPECT_EQ(SimpleJson::Deserialize(Repeat("[", MILLION) + Repeat("]", MILLION)),
              NestedLists(SimpleJson::MAX_DEPTH, Value()));
}

struct WriteCase {
    const char* what;
    Value value;
    std::string expected;
};

TEST(SimpleJsonTest, WritesCompactText) {
    const WriteCase cases[] = {
        {"none", Value(), "null"},
        {"list of none, true and 3", List{Value(), true, 3}, "[null,true,3]"},
        {"analytics dictionary", Dictionary{{"name", "GunView"}}, R"({"name":"GunView"})"},
        {"empty dictionary", Dictionary{}, "{}"},
        {"empty list", List{}, "[]"},
        {"members in their own order", Dictionary{{"b", 1}, {"a", List{false}}},
         R"({"b":1,"a":[false]})"},
        {"line break", "a\nb", R"("a\nb")"},
        {"integer bounds", List{std::numeric_limits<int64_t>::min(), UINT64_MAX},
         "[-9223372036854775808,18446744073709551615]"},
        {"doubles keep a decimal point", List{1.5, 2.0, -0.0, 1e300}, "[1.5,2.0,-0.0,1.0e+300]"},
        {"float in its shortest form", Value(1.1f), "1.1"},
        {"non-finite double", std::numeric_limits<double>::infinity(), "null"},
        {"character", Value(U'\u00e9'), R"("\u00e9")"},
    };
    for (const WriteCase& c : cases) {
        EXPECT_EQ(SimpleJson::Serialize(c.value), c.expected) << c.what;
    }
    EXPECT_EQ(SimpleJson::Serialize(Dictionary{{"name", "GunView"}}).size(), 18u);
}

TEST(SimpleJsonTest, EscapesEachUtf16CodeUnitByTheTable) {
    const std::pair<std::string, std::string> cases[] = {
        {"\"", R"(\")"},
        {"\\", R"(\\)"},
        {"\b", R"(\b)"},
        {"\f", R"(\f)"},
        {"\n", R"(\n)"},
        {"\r", R"(\r)"},
        {"\t", R"(\t)"},
        {std::string(1, '\0'), R"(\u0000)"},
        {"\x01", R"(\u0001)"},
        {"\x1f", R"(\u001f)"},
        {" ~/", " ~/"},
        {"\x7f", R"(\u007f)"},
        {"\u00e9", R"(\u00e9)"},
        {"\u20ac", R"(\u20ac)"},
        {"\U0001F600", R"(\ud83d\ude00)"},
        {"tab\t\"quote\"\\", R"(tab\t\"quote\"\\)"},
        {"\xff", R"(\ufffd)"},
        {"\xc3", R"(\ufffd)"},
        {"\xed\xa0\x80", R"(\ufffd\ufffd\ufffd)"},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(SimpleJson::Serialize(text), "\"" + escaped + "\"") << escaped;
    }
}

struct Named {
    std::string ToString() const { return "named"; }
};

TEST(SimpleJsonTest, WritesPlainCppValuesWithoutATree) {
    const std::vector<std::pair<std::string, std::string>> ordered = {{"b", "1"}, {"a", "2"}};
    EXPECT_EQ(SimpleJson::Serialize(ordered), R"({"b":"1","a":"2"})");
    EXPECT_EQ(SimpleJson::Serialize(std::map<int, bool>{{2, true}, {1, false}}),
              R"({"1":false,"2":true})");
    EXPECT_EQ(SimpleJson::Serialize(std::vector<int8_t>{-5, 7}), "[-5,7]");
    EXPECT_EQ(SimpleJson::Serialize(uint16_t{65535}), "65535");
    EXPECT_EQ(SimpleJson::Serialize('x'), R"("x")");
    EXPECT_EQ(SimpleJson::Serialize(nullptr), "null");
    EXPECT_EQ(SimpleJson::Serialize(std::optional<int>()), "null");
    EXPECT_EQ(SimpleJson::Serialize(std::optional<int>(4)), "4");
    EXPECT_EQ(SimpleJson::Serialize(static_cast<const char*>(nullptr)), "null");
    EXPECT_EQ(SimpleJson::Serialize(Named{}), R"("named")");
    EXPECT_EQ(SimpleJson::Serialize(std::numeric_limits<float>::quiet_NaN()), "null");
}

TEST(SimpleJsonTest, WrittenValuesReadBackEqual) {
    const Value cases[] = {
        Value(),
        true,
        List{},
        Dictionary{},
        std::numeric_limits<int64_t>::min(),
        std::numeric_limits<int64_t>::max(),
        0.1,
        -2.0,
        5e-324,
        std::numeric_limits<double>::max(),
        "every escape \" \\ / \b \f \n \r \t \x01 \x7f \u00e9 \u20ac \U0001F600",
        Dictionary{{"name", "GunView"}, {"gun", List{1, 2.5, Dictionary{{"", Value()}}}}},
        List{List{List{"deep"}}, Dictionary{{"a\"b", false}}},
    };
    for (const Value& value : cases) {
        const std::string written = SimpleJson::Serialize(value);
        EXPECT_EQ(SimpleJson::Deserialize(written), value) << written;
    }
}

// The key starts with a char, not a one-letter string literal: g++ 12 at -O3 reports a bogus
// -Wrestrict overlap inside libstdc++ for `"k" + std::string&&` (GCC bug 105329).
std::string Key(int i) {
    return 'k' + std::to_string(i);
}

TEST(SimpleJsonTest, LargeDictionaryKeepsOrderAndFindsEveryKey) {
    Dictionary dictionary;
    for (int i = 0; i < 100; ++i) {
        dictionary.Set(Key(i), i);
    }
    dictionary.Set("k50", "again");
    ASSERT_EQ(dictionary.Size(), 100u);
    int position = 0;
    for (const auto& [key, value] : dictionary) {
        EXPECT_EQ(key, Key(position)) << "order changed";
        ++position;
    }
    for (int i = 0; i < 100; ++i) {
        const Value* found = dictionary.Find(Key(i));
        ASSERT_NE(found, nullptr) << i;
        EXPECT_EQ(*found, i == 50 ? Value("again") : Value(i)) << i;
    }
    EXPECT_EQ(dictionary.Find("k100"), nullptr);
}

}  // namespace
