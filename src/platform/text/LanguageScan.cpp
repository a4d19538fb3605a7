#include "platform/text/LanguageScan.h"

#include "platform/base/Utf8.h"

namespace platform {

namespace {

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
        while (_at < _text.size()) {
            const auto byte = static_cast<unsigned char>(_text[_at]);
            if (byte == '"')
                return _text.substr(start, _at++ - start);
            if (byte < 0x20)
                return std::nullopt;
            if (byte == '\\') {
                if (++_at >= _text.size() || !IsPlainEscape(_text[_at]))
                    return std::nullopt;
                ++_at;
            } else if (byte < 0x80) {
                ++_at;
            } else {
                const Utf8::Decoded decoded = Utf8::Decode(_text.substr(_at));
                if (!decoded.valid)
                    return std::nullopt;
                _at += decoded.length;
            }
        }
        return std::nullopt;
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

    // An object whose every member is a text, all of them checked and none kept.
    bool TextsObject() {
        if (!Take('{'))
            return false;
        if (Take('}'))
            return true;
        do {
            if (!Text() || !Take(':') || !Text())
                return false;
        } while (Take(','));
        return Take('}');
    }

private:
    static bool IsPlainEscape(char c) {
        switch (c) {
            case '"':
            case '\\':
            case '/':
            case 'b':
            case 'f':
            case 'n':
            case 'r':
            case 't':
                return true;
            default:
                return false;
        }
    }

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

}  // namespace

std::optional<LanguageHeader> ScanLanguageHeader(std::string_view json) {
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
            terms = reader.TextsObject();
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

}  // namespace platform
