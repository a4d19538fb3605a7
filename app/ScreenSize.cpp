#include "ScreenSize.h"

#include <fmt/format.h>

#include <charconv>

namespace {

// A side: digits only, no sign or blanks, in range. False otherwise.
bool ReadSide(std::string_view text, int& side) {
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    return error == std::errc() && end == text.data() + text.size() && side >= MIN_SCREEN_SIDE &&
           side <= MAX_SCREEN_SIDE;
}

}  // namespace

std::string ParseScreenSize(std::string_view text, int& width, int& height) {
    const size_t cross = text.find('x');
    int w = 0;
    int h = 0;
    if (cross == std::string_view::npos || !ReadSide(text.substr(0, cross), w) ||
        !ReadSide(text.substr(cross + 1), h)) {
        // Formatted with fmt: GCC 12 reports a false -Wrestrict on the concatenation at -O3.
        return fmt::format("'{}' is not WxH with each side a whole number from {} to {}", text,
                           MIN_SCREEN_SIDE, MAX_SCREEN_SIDE);
    }
    width = w;
    height = h;
    return {};
}
