/*
 * Trims the blanks, drops one leading plus and leaves the rest to from_chars, which must use it up
 * entirely.
 */
#include "bridge/RequestCode.h"

#include <charconv>
#include <system_error>

using platform::Result;

Result<int32_t> RequestCode::Parse(std::string_view text) {
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return Result<int32_t>::Fail("no number");
    std::string_view number = text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
    // from_chars reads a minus sign but no plus sign.
    if (number.front() == '+') {
        number.remove_prefix(1);
        // With the plus gone, from_chars would read "+-5" as -5, so a minus here is refused.
        if (!number.empty() && number.front() == '-')
            return Result<int32_t>::Fail("not a decimal integer");
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range)
        return Result<int32_t>::Fail("outside the 32-bit range");
    // Stopping early means stray characters, as in "12 3"; a lone "+" leaves nothing to read.
    if (error != std::errc() || end != number.data() + number.size())
        return Result<int32_t>::Fail("not a decimal integer");
    return Result<int32_t>::Ok(value);
}
