#pragma once

#include <string>
#include <string_view>

namespace platform {

// Java strings are UTF-16 and the app's are UTF-8. The JVM's own "modified UTF-8" would split
// characters outside the Basic Multilingual Plane into two three-byte halves, so the bridge
// converts itself.
class Utf16 {
public:
    // Malformed UTF-8 (a stray continuation byte, a truncated or overlong sequence, an encoded
    // surrogate or a value above U+10FFFF) becomes U+FFFD, one per bad sequence. `out` is
    // overwritten, keeping its capacity, so a reused buffer does not allocate.
    static void FromUtf8(std::string_view utf8, std::u16string& out);

    // An unpaired surrogate becomes U+FFFD.
    static std::string ToUtf8(std::u16string_view utf16);
};

}  // namespace platform
