/*
 * Converts text between UTF-8 and UTF-16 one code point at a time, leaving UTF-8 decoding and
 * encoding to Utf8 and handling surrogate pairs itself.
 */
#include "platform/jni/Utf16.h"

#include "platform/base/Utf8.h"

namespace platform {

void Utf16::FromUtf8(std::string_view utf8, std::u16string& out) {
    out.clear();
    for (size_t pos = 0; pos < utf8.size();) {
        const Utf8::Decoded decoded = Utf8::Decode(utf8.substr(pos));
        // Decode must report a length above zero, or the loop would not advance.
        pos += decoded.length;
        const char32_t cp = decoded.codePoint;
        if (cp < 0x10000) {
            out.push_back(static_cast<char16_t>(cp));
        } else {
            // U+1F600 gives offset 0xF600: the upper bits 0x3D make 0xD83D, the lower ten bits
            // 0x200 make 0xDE00.
            const char32_t offset = cp - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
        }
    }
}

std::string Utf16::ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            const char32_t cp =
                0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{utf16[i + 1]} - 0xDC00);
            Utf8::Append(out, cp);
            // Skips the low surrogate already used in the pair.
            ++i;
        } else {
            // A lone surrogate is written as the replacement character.
            Utf8::Append(out, unit);
        }
    }
    return out;
}

}  // namespace platform
