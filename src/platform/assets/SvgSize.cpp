#include "platform/assets/SvgSize.h"

#include <cstdlib>
#include <string>

namespace platform {

namespace {

// Read by hand: the sizes are read for every picture at start-up, and building a std::regex for
// each read cost a noticeable share of it.
class Scanner {
public:
    Scanner(std::string_view text, size_t at) : _text(text), _at(at) {}

    void SkipSpaces() {
        while (_at < _text.size() && IsSpace(_text[_at]))
            ++_at;
    }
    bool Take(std::string_view word) {
        if (_text.substr(_at, word.size()) != word)
            return false;
        _at += word.size();
        return true;
    }
    bool TakeQuote() { return Take("\"") || Take("'"); }
    // A run of at least one character of the set.
    bool TakeRun(std::string_view set, std::string_view* run = nullptr) {
        const size_t start = _at;
        while (_at < _text.size() && set.find(_text[_at]) != std::string_view::npos)
            ++_at;
        if (run)
            *run = _text.substr(start, _at - start);
        return _at > start;
    }

    static bool IsSpace(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    }

private:
    std::string_view _text;
    size_t _at;
};

constexpr std::string_view kDigits = "0123456789.";
constexpr std::string_view kSignedDigits = "-0123456789.";
constexpr std::string_view kSeparators = " ,";

float ToFloat(std::string_view digits) {
    return std::strtof(std::string(digits).c_str(), nullptr);
}

// Past an attribute's `= "` and the spaces around them, to the first character of its value.
bool OpenValue(Scanner& scan) {
    scan.SkipSpaces();
    if (!scan.Take("="))
        return false;
    scan.SkipSpaces();
    if (!scan.TakeQuote())
        return false;
    scan.SkipSpaces();
    return true;
}

// name = "12.5px", after a space; units other than plain numbers and px are ignored.
float Length(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !Scanner::IsSpace(tag[at - 1]))
            continue;
        Scanner scan(tag, at + name.size());
        std::string_view digits;
        if (!OpenValue(scan) || !scan.TakeRun(kDigits, &digits))
            continue;
        scan.Take("px");
        scan.SkipSpaces();
        if (scan.TakeQuote())
            return ToFloat(digits);
    }
    return 0;
}

// viewBox = "x y width height", separated by spaces or commas.
bool ViewBoxSize(std::string_view tag, Vec2& size) {
    constexpr std::string_view kName = "viewBox";
    for (size_t at = tag.find(kName); at != std::string_view::npos; at = tag.find(kName, at + 1)) {
        Scanner scan(tag, at + kName.size());
        std::string_view width, height;
        if (!OpenValue(scan))
            continue;
        if (scan.TakeRun(kSignedDigits) && scan.TakeRun(kSeparators) &&
            scan.TakeRun(kSignedDigits) && scan.TakeRun(kSeparators) &&
            scan.TakeRun(kDigits, &width) && scan.TakeRun(kSeparators) &&
            scan.TakeRun(kDigits, &height)) {
            size = {ToFloat(width), ToFloat(height)};
            return true;
        }
    }
    return false;
}

}  // namespace

Vec2 SvgSize(std::string_view head) {
    const size_t open = head.find("<svg");
    const size_t close = open == std::string_view::npos ? open : head.find('>', open);
    if (close == std::string_view::npos)
        return {};
    const std::string_view tag = head.substr(open, close - open);
    Vec2 size{Length(tag, "width"), Length(tag, "height")};
    if (size.x > 0 && size.y > 0)
        return size;
    ViewBoxSize(tag, size);
    return size;
}

}  // namespace platform
