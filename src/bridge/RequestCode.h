#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/Result.h"

// The request code an advertisement callback carries: a decimal 32-bit signed integer with an
// optional sign, blanks allowed before and after it and nowhere else.
class RequestCode {
public:
    // The blanks around the number: space, tab, line feed, vertical tab, form feed, return.
    static constexpr std::string_view BLANKS = " \t\n\v\f\r";

    // Fails with the reason for any other text.
    static platform::Result<int32_t> Parse(std::string_view text);
};
