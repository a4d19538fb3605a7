#include "bridge/LogMask.h"

#include <cstddef>

std::string LogMask::LengthOnly(std::string_view text) {
    size_t characters = 0;
    for (const char c : text) {
        // Continuation bytes of a UTF-8 sequence do not start a character.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++characters;
    }
    return "<" + std::to_string(characters) + " chars>";
}
