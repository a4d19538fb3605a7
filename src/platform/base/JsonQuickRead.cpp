#include "platform/base/JsonQuickRead.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/base/FloatChars.h"
#include "platform/base/Json.h"
#include "platform/base/Utf8.h"

namespace platform {

namespace {

using Json = nlohmann::json;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A byte that stands for itself inside a text: printable ASCII other than the quote and the
// backslash. Control characters must be escaped; bytes from 0x80 start UTF-8 sequences.
bool IsPlainTextByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Each function reads one piece of the grammar from _at and returns false at the first byte that
// does not fit it; what was built up to there is thrown away with the reader.
class Reader {
public:
    explicit Reader(std::string_view text) : _at(text.data()), _end(text.data() + text.size()) {}

    bool Document(Json& out) {
        SkipSpace();
        if (!Value(out, 0))
            return false;
        SkipSpace();
        return _at == _end;
    }

private:
    bool Value(Json& out, int depth) {
        if (_at == _end)
            return false;
        switch (*_at) {
            case '{':
                return Object(out, depth + 1);
            case '[':
                return Array(out, depth + 1);
            case '"': {
                std::string text;
                if (!Text(text))
                    return false;
                out = std::move(text);
                return true;
            }
            case 't':
                out = true;
                return Word("true");
            case 'f':
                out = false;
                return Word("false");
            case 'n':
                out = nullptr;
                return Word("null");
            default:
                return Number(out);
        }
    }

    bool Object(Json& out, int depth) {
        if (depth > MAX_JSON_DEPTH)
            return false;
        ++_at;
        out = Json::object();
        auto& members = out.get_ref<Json::object_t&>();
        SkipSpace();
        if (Take('}'))
            return true;
        do {
            SkipSpace();
            std::string key;
            if (_at == _end || *_at != '"' || !Text(key))
                return false;
            SkipSpace();
            if (!Take(':'))
                return false;
            SkipSpace();
            // Files the app wrote have their keys in order, so the end is the usual place. A key
            // given twice keeps its place and takes the later value, as nlohmann's parser does.
            Json& member = members.try_emplace(members.end(), std::move(key))->second;
            if (!Value(member, depth))
                return false;
            SkipSpace();
        } while (Take(','));
        return Take('}');
    }

    bool Array(Json& out, int depth) {
        if (depth > MAX_JSON_DEPTH)
            return false;
        ++_at;
        out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        SkipSpace();
        if (Take(']'))
            return true;
        do {
            SkipSpace();
            if (!Value(items.emplace_back(), depth))
                return false;
            SkipSpace();
        } while (Take(','));
        return Take(']');
    }

    // From the opening quote to past the closing one. Runs of bytes that stand for themselves,
    // valid UTF-8 included, are appended whole.
    bool Text(std::string& out) {
        ++_at;
        for (;;) {
            const char* run = _at;
            while (_at != _end) {
                if (IsPlainTextByte(*_at)) {
                    ++_at;
                } else if (static_cast<unsigned char>(*_at) >= 0x80) {
                    const Utf8::Decoded decoded =
                        Utf8::Decode(std::string_view(_at, static_cast<size_t>(_end - _at)));
                    if (!decoded.valid)
                        return false;
                    _at += decoded.length;
                } else {
                    break;
                }
            }
            out.append(run, _at);
            if (_at == _end)
                return false;
            if (*_at == '"') {
                ++_at;
                return true;
            }
            if (*_at != '\\' || !Escape(out))
                return false;
        }
    }

    bool Escape(std::string& out) {
        ++_at;
        if (_at == _end)
            return false;
        const char kind = *_at++;
        switch (kind) {
            case '"':
            case '\\':
            case '/':
                out += kind;
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u':
                return UnicodeEscape(out);
            default:
                return false;
        }
    }

    // A high surrogate must be followed by the escape of a low one; a low one alone is an error.
    bool UnicodeEscape(std::string& out) {
        char32_t unit = 0;
        if (!Hex4(unit) || (unit >= 0xDC00 && unit <= 0xDFFF))
            return false;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            char32_t low = 0;
            if (_end - _at < 2 || _at[0] != '\\' || _at[1] != 'u')
                return false;
            _at += 2;
            if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF)
                return false;
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        Utf8::Append(out, unit);
        return true;
    }

    bool Hex4(char32_t& value) {
        if (_end - _at < 4)
            return false;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexDigit(*_at++);
            if (digit < 0)
                return false;
            value = value * 16 + static_cast<char32_t>(digit);
        }
        return true;
    }

    // nlohmann keeps a whole number unsigned unless it has a minus sign, and reads a fraction or
    // an exponent as a double; both conversions round as from_chars does.
    bool Number(Json& out) {
        const char* start = _at;
        const bool negative = Take('-');
        if (_at == _end || !IsDigit(*_at))
            return false;
        if (!Take('0'))
            SkipDigits();
        bool whole = true;
        if (Take('.')) {
            whole = false;
            if (!SkipDigits())
                return false;
        }
        if (Take('e') || Take('E')) {
            whole = false;
            if (!Take('+'))
                Take('-');
            if (!SkipDigits())
                return false;
        }
        if (whole && negative)
            return WholeNumber<int64_t>(start, out);
        if (whole)
            return WholeNumber<uint64_t>(start, out);
        double value = 0;
        const auto [end, error] = FloatFromChars(start, _at, value);
        if (error != std::errc() || end != _at || !std::isfinite(value))
            return false;
        out = value;
        return true;
    }

    // One that does not fit 64 bits nlohmann reads as a double instead; that is left to it.
    template <class T>
    bool WholeNumber(const char* start, Json& out) const {
        T value = 0;
        const auto [end, error] = std::from_chars(start, _at, value);
        if (error != std::errc() || end != _at)
            return false;
        out = value;
        return true;
    }

    bool SkipDigits() {
        const char* start = _at;
        while (_at != _end && IsDigit(*_at))
            ++_at;
        return _at != start;
    }

    bool Word(std::string_view word) {
        if (static_cast<size_t>(_end - _at) < word.size() ||
            std::string_view(_at, word.size()) != word)
            return false;
        _at += word.size();
        return true;
    }

    bool Take(char c) {
        if (_at == _end || *_at != c)
            return false;
        ++_at;
        return true;
    }

    void SkipSpace() {
        while (_at != _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t'))
            ++_at;
    }

    const char* _at;
    const char* _end;
};

}  // namespace

std::optional<nlohmann::json> QuickReadJson(std::string_view text) {
    Json out;
    if (!Reader(text).Document(out))
        return std::nullopt;
    return out;
}

}  // namespace platform
