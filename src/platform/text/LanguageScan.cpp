#include "platform/text/LanguageScan.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

#include "platform/base/Utf8.h"

namespace platform {

namespace {

// ASCII that stands for itself inside a text: a table, since the scan's time is spent here.
constexpr std::array<bool, 256> kPlainAscii = [] {
    std::array<bool, 256> plain{};
    for (int byte = 0x20; byte < 0x80; ++byte)
        plain[static_cast<size_t>(byte)] = byte != '"' && byte != '\\';
    return plain;
}();

// How many bytes from `at` are plain ASCII, eight at a time while a word holds no byte that ends
// the run (a bit trick: a word has a zero byte exactly when (w - 0x01..) & ~w & 0x80.. is not
// zero), then byte by byte.
size_t PlainAsciiRun(std::string_view text, size_t at) {
    constexpr uint64_t kOnes = 0x0101010101010101;
    constexpr uint64_t kHighs = 0x8080808080808080;
    const auto hasZero = [](uint64_t w) { return (w - kOnes) & ~w & kHighs; };
    const size_t start = at;
    while (at + 8 <= text.size()) {
        uint64_t word = 0;
        std::memcpy(&word, text.data() + at, 8);
        const uint64_t stops = (word & kHighs) | ((word - 0x20 * kOnes) & ~word & kHighs) |
                               hasZero(word ^ ('"' * kOnes)) | hasZero(word ^ ('\\' * kOnes));
        if (stops != 0)
            break;
        at += 8;
    }
    while (at < text.size() && kPlainAscii[static_cast<unsigned char>(text[at])])
        ++at;
    return at - start;
}

// A strict reader of the plain form; every method answers false where the form ends, whether
// the text is wrong there or only unusual.
class PlainJson {
public:
    explicit PlainJson(std::string_view text) : _text(text) {}

    bool Take(char expected) {
        SkipSpace();
        if (_at >= _text.size() || _text[_at] != expected)
            return false;
        ++_at;
        return true;
    }

    bool AtEnd() {
        SkipSpace();
        return _at == _text.size();
    }

    // The bytes between the quotes, with their escapes as written.
    std::optional<std::string_view> Text() {
        if (!Take('"'))
            return std::nullopt;
        const size_t start = _at;
        const size_t end = _text.size();
        while (_at < end) {
            const auto byte = static_cast<unsigned char>(_text[_at]);
            if (kPlainAscii[byte]) {
                _at += PlainAsciiRun(_text, _at);
            } else if (byte == '"') {
                return _text.substr(start, _at++ - start);
            } else if (byte == '\\') {
                if (++_at >= end || !Unescaped(_text[_at]))
                    return std::nullopt;
                ++_at;
            } else if (byte >= 0xC2 && byte <= 0xDF && _at + 1 < end &&
                       Utf8::IsContinuation(_text[_at + 1])) {
                _at += 2;  // the two-byte letters of most of the translations, always valid
            } else if (byte >= 0x80) {
                const Utf8::Decoded decoded = Utf8::Decode(_text.substr(_at));
                if (!decoded.valid)
                    return std::nullopt;
                _at += decoded.length;
            } else {
                return std::nullopt;  // a control character
            }
        }
        return std::nullopt;
    }

    // The character a plain escape stands for, after its backslash; none for any other.
    static std::optional<char> Unescaped(char c) {
        switch (c) {
            case '"':
            case '\\':
            case '/':
                return c;
            case 'b':
                return '\b';
            case 'f':
                return '\f';
            case 'n':
                return '\n';
            case 'r':
                return '\r';
            case 't':
                return '\t';
            default:
                return std::nullopt;
        }
    }

    std::optional<bool> Boolean() {
        SkipSpace();
        for (const bool value : {true, false}) {
            const std::string_view word = value ? "true" : "false";
            if (_text.substr(_at, word.size()) == word) {
                _at += word.size();
                return value;
            }
        }
        return std::nullopt;
    }

    // An object whose every member is a text; each member goes to `member` when one is given.
    bool TextsObject(const std::function<void(std::string_view, std::string_view)>& member) {
        if (!Take('{'))
            return false;
        if (Take('}'))
            return true;
        do {
            const auto key = Text();
            if (!key || !Take(':'))
                return false;
            const auto value = Text();
            if (!value)
                return false;
            if (member)
                member(*key, *value);
        } while (Take(','));
        return Take('}');
    }

private:
    void SkipSpace() {
        while (_at < _text.size() && (_text[_at] == ' ' || _text[_at] == '\n' ||
                                      _text[_at] == '\r' || _text[_at] == '\t'))
            ++_at;
    }

    std::string_view _text;
    size_t _at = 0;
};

// A code or a name is used as written, so it must need no decoding.
std::optional<std::string> Unescaped(std::optional<std::string_view> text) {
    if (!text || text->empty() || text->find('\\') != std::string_view::npos)
        return std::nullopt;
    return std::string(*text);
}

// A text of the plain form as it reads, its escapes replaced.
std::string DecodedText(std::string_view raw) {
    std::string text;
    text.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size()) {
            ++i;
            text.push_back(PlainJson::Unescaped(raw[i]).value_or(raw[i]));
        } else {
            text.push_back(raw[i]);
        }
    }
    return text;
}

using TermSink = std::function<void(std::string_view, std::string_view)>;

// The walk both readers share; `term` gets every term as written when one is given.
std::optional<LanguageHeader> ReadPlainLanguage(std::string_view json, const TermSink& term) {
    PlainJson reader(json);
    if (!reader.Take('{'))
        return std::nullopt;
    std::optional<std::string> code;
    std::optional<std::string> name;
    std::optional<bool> rightToLeft;
    bool terms = false;
    do {
        const auto key = reader.Text();
        if (!key || !reader.Take(':'))
            return std::nullopt;
        if (*key == "code" && !code) {
            code = Unescaped(reader.Text());
            if (!code)
                return std::nullopt;
        } else if (*key == "name" && !name) {
            name = Unescaped(reader.Text());
            if (!name)
                return std::nullopt;
        } else if (*key == "rightToLeft" && !rightToLeft) {
            rightToLeft = reader.Boolean();
            if (!rightToLeft)
                return std::nullopt;
        } else if (*key == "terms" && !terms) {
            terms = reader.TextsObject(term);
            if (!terms)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    } while (reader.Take(','));
    if (!reader.Take('}') || !reader.AtEnd() || !code || !name || !terms)
        return std::nullopt;
    return LanguageHeader{.code = std::move(*code),
                          .name = std::move(*name),
                          .rightToLeft = rightToLeft.value_or(false)};
}

}  // namespace

std::optional<LanguageHeader> ScanLanguageHeader(std::string_view json) {
    return ReadPlainLanguage(json, nullptr);
}

std::optional<std::unordered_map<std::string, std::string>> ReadPlainTerms(std::string_view json) {
    std::unordered_map<std::string, std::string> terms;
    // A term given twice keeps its last text, as the full parse keeps it.
    const auto read =
        ReadPlainLanguage(json, [&terms](std::string_view key, std::string_view text) {
            terms.insert_or_assign(DecodedText(key), DecodedText(text));
        });
    if (!read)
        return std::nullopt;
    return terms;
}

}  // namespace platform
