#include "bridge/LogMask.h"

#include <fmt/format.h>

#include <cstddef>

// Formatted with fmt: GCC 12 reports a false -Wrestrict on the string concatenation at -O3.
std::string LogMask::LengthOnly(std::string_view text) {
    size_t characters = 0;
    for (const char c : text) {
        // Continuation bytes of a UTF-8 sequence do not start a character.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++characters;
    }
    return fmt::format("<{} chars>", characters);
}
