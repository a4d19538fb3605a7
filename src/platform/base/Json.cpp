#include "platform/base/Json.h"

#include <optional>
#include <utility>

#include "platform/base/JsonQuickRead.h"

namespace platform {

namespace {

constexpr size_t kMaxExcerptBytes = 40;
// nlohmann's messages quote the token they stopped at, which may be a whole megabyte of text.
constexpr size_t kMaxParseErrorBytes = 160;

// Where the nesting first goes deeper than the limit, found by counting brackets outside texts.
// The parser reads texts and brackets by the same rules, so it nests no deeper than this count at
// any point before it stops at an error.
std::optional<size_t> FirstTooDeep(std::string_view text) {
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // To the quote that ends the text: one after an even run of backslashes, which pair
            // up as escapes. Every JSON file read at start-up passes through here, most of its
            // bytes inside texts, so the search goes by quotes, not by bytes.
            size_t quote = i;
            size_t backslashes = 1;
            while (backslashes % 2 != 0) {
                quote = text.find('"', quote + 1);
                if (quote == std::string_view::npos)
                    return std::nullopt;
                backslashes = 0;
                while (text[quote - 1 - backslashes] == '\\')
                    ++backslashes;
            }
            i = quote;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_JSON_DEPTH)
                return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The first bytes of a text, never ending inside a UTF-8 sequence.
std::string_view Start(std::string_view text, size_t bytes) {
    if (text.size() <= bytes)
        return text;
    size_t cut = bytes;
    while (cut > 0 && IsContinuationByte(text[cut]))
        --cut;
    return text.substr(0, cut);
}

}  // namespace

Result<nlohmann::json> ParseJson(std::string_view text) {
    using R = Result<nlohmann::json>;
    // Every file read at start-up is well formed; only text the quick reader cannot vouch for
    // needs nlohmann's parser, which also says what is wrong with it.
    if (std::optional<nlohmann::json> quick = QuickReadJson(text))
        return R::Ok(std::move(*quick));
    if (const auto at = FirstTooDeep(text))
        return R::Fail("nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels at byte " +
                       std::to_string(*at));
    try {
        return R::Ok(nlohmann::json::parse(text));
    } catch (const nlohmann::json::exception& e) {
        const std::string_view what(e.what());
        return R::Fail(what.size() <= kMaxParseErrorBytes
                           ? std::string(what)
                           : std::string(Start(what, kMaxParseErrorBytes)) + "...");
    }
}

std::string Excerpt(std::string_view text) {
    return text.size() <= kMaxExcerptBytes ? std::string(text)
                                           : std::string(Start(text, kMaxExcerptBytes)) + "...";
}

std::string ValueExcerpt(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::string: {
            // Appended, not joined with +, which GCC 12 at -O3 takes for an overlap.
            std::string quoted = "\"";
            quoted.append(Excerpt(value.get_ref<const std::string&>())).append("\"");
            return quoted;
        }
        case nlohmann::json::value_t::array:
            return "a list of size " + std::to_string(value.size());
        case nlohmann::json::value_t::object:
            return "an object of size " + std::to_string(value.size());
        case nlohmann::json::value_t::binary:
        case nlohmann::json::value_t::discarded:
            return "a value that is not JSON text";
        default:
            return value.dump();
    }
}

}  // namespace platform
