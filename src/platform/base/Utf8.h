#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The one UTF-8 codec of the code base.
//
// A sequence is a lead byte and the continuation bytes it announces, as many of them as follow.
// It decodes to its value when it is complete, in its shortest form and a Unicode scalar value
// (not a surrogate, not above U+10FFFF); otherwise it is one bad sequence and decodes to U+FFFD.
// A stray continuation byte and a byte that leads nothing (F8 to FF) are bad sequences of one
// byte. So every byte that is not a continuation starts a character, and text can be walked
// backwards as well as forwards.
class Utf8 {
public:
    static constexpr char32_t kReplacement = U'\uFFFD';

    struct Decoded {
        char32_t codePoint = kReplacement;
        // The bytes the character takes: at least one, unless the text was empty.
        size_t length = 0;
        // False for a bad sequence, which decodes to U+FFFD; a caller that replaces bad input
        // byte by byte takes one byte of it.
        bool valid = false;
    };

    // The character at the front of the text.
    static Decoded Decode(std::string_view text);
    // A surrogate or a value above U+10FFFF, which UTF-8 cannot hold, is written as U+FFFD.
    static void Append(std::string& out, char32_t codePoint);
    static std::string Encode(char32_t codePoint);

    static bool IsContinuation(char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
    }
    // The characters Decode finds in the text.
    static size_t Count(std::string_view text);
    // The bytes of the text's last character as Decode finds it (zero for empty text), for
    // deleting backwards without decoding from the start.
    static size_t LastLength(std::string_view text);
};

}  // namespace platform
