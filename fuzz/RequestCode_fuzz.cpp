// Any text may arrive as an advertisement's request code. A code is read exactly when the text is
// an optional sign and decimal digits in the 32-bit range with blanks only around them, and it
// then names the same number as the digits do.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "bridge/RequestCode.h"

namespace {

void Check(bool holds, const char* what, std::string_view text) {
    if (!holds) {
        std::fprintf(stderr, "RequestCode fuzz: %s: \"%.*s\"\n", what,
                     static_cast<int>(text.size()), text.data());
        std::abort();
    }
}

bool IsBlank(char c) {
    return RequestCode::BLANKS.find(c) != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = RequestCode::Parse(text);

    // A reference reading, digit by digit in 64 bits with an early stop past the range.
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const size_t digitsFrom = i;
    int64_t magnitude = 0;
    bool inRange = true;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        magnitude = magnitude * 10 + (text[i++] - '0');
        if (magnitude > int64_t{1} << 32) {
            inRange = false;
            magnitude = int64_t{1} << 32;
        }
    }
    const bool digits = i > digitsFrom;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    const int64_t value = negative ? -magnitude : magnitude;
    const bool valid =
        digits && i == text.size() && inRange && value >= INT32_MIN && value <= INT32_MAX;

    Check(parsed.IsOk() == valid, valid ? "a valid code was refused" : "a bad code was read", text);
    if (valid) {
        Check(parsed.Value() == value, "the code read is not the number written", text);
        const auto again = RequestCode::Parse(std::to_string(parsed.Value()));
        Check(again && again.Value() == parsed.Value(), "the code does not read back", text);
    } else {
        Check(!parsed.Error().empty(), "a refusal gives no reason", text);
    }
    return 0;
}
