/*
 * Turns floating-point numbers into text and back, through the standard charconv functions where
 * the library has them for these types and otherwise through snprintf and strtod. Writing tries
 * longer and longer texts until one reads back equal. Reading copies the range, so that strtod
 * gets a terminated string, and maps the place it stopped at back into the caller's buffer. A
 * failed read leaves the caller's value as it was.
 */
#include "platform/base/FloatChars.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

// The fewest significant digits that read back as the same value.
template <class F>
std::to_chars_result Shortest(char* first, char* last, F value, int maxDigits) {
    const auto room = static_cast<size_t>(last - first);
    for (int digits = 1; digits <= maxDigits; ++digits) {
        char text[64];
        const int length =
            std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (length < 0)
            break;
        // The double 0.25 gives "0.2" at one digit, which reads back different, so it goes on to
        // "0.25". The last round takes its text without a match, which lets NaN through, as it
        // never equals itself.
        if (static_cast<F>(std::strtod(text, nullptr)) != value && digits < maxDigits)
            continue;
        if (static_cast<size_t>(length) > room)
            return {last, std::errc::value_too_large};
        // The length leaves out the terminator, so the caller must use the returned pointer as the
        // end.
        std::char_traits<char>::copy(first, text, static_cast<size_t>(length));
        return {first + length, std::errc()};
    }
    return {last, std::errc::value_too_large};
}

}  // namespace

// Seventeen significant digits tell any two doubles apart; nine do for floats.
std::to_chars_result PrintfFloatToChars(char* first, char* last, double value) {
    return Shortest(first, last, value, 17);
}

std::to_chars_result PrintfFloatToChars(char* first, char* last, float value) {
    return Shortest(first, last, value, 9);
}

std::from_chars_result StrtodFloatFromChars(const char* first, const char* last, double& value) {
    // strtod also takes leading space, a '+' sign and hexadecimal; from_chars takes none of them
    // and reads "0x1" as 0 followed by other text, which cutting the copy at the 'x' gives too.
    if (first == last || *first == '+' || *first == ' ' || *first == '\t' || *first == '\n')
        return {first, std::errc::invalid_argument};
    std::string text(first, last);
    text.resize(std::min(text.size(), text.find_first_of("xX")));
    char* end = nullptr;
    // strtod sets errno but never clears it, so an ERANGE left from earlier would look like this
    // call's.
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str())
        return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE)
        return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}

#if defined(__cpp_lib_to_chars)

std::to_chars_result FloatToChars(char* first, char* last, double value) {
    return std::to_chars(first, last, value);
}

std::to_chars_result FloatToChars(char* first, char* last, float value) {
    return std::to_chars(first, last, value);
}

std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

#else

std::to_chars_result FloatToChars(char* first, char* last, double value) {
    return PrintfFloatToChars(first, last, value);
}

std::to_chars_result FloatToChars(char* first, char* last, float value) {
    return PrintfFloatToChars(first, last, value);
}

std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
    return StrtodFloatFromChars(first, last, value);
}

#endif

}  // namespace platform
