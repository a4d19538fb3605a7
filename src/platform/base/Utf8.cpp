/*
 * Decodes, encodes and measures UTF-8 text one character at a time. Decode is strict but gives a
 * length for bad bytes too, so that callers such as Count can step over them; Append is its
 * reverse, and LastLength measures from the end of the text.
 */
#include "platform/base/Utf8.h"

namespace platform {

namespace {

// The length of the sequence a lead byte announces: one for ASCII, for a continuation byte and
// for a byte that leads nothing.
size_t AnnouncedLength(unsigned char lead) {
    if (lead < 0xC0)
        return 1;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    return lead < 0xF8 ? 4 : 1;
}

// The smallest value each length may carry; anything less is an overlong form.
constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};

// Surrogates, D800 to DFFF, are not characters and may not be encoded.
bool IsScalar(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

}  // namespace

Utf8::Decoded Utf8::Decode(std::string_view text) {
    if (text.empty())
        return {};
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return {lead, 1, true};
    const size_t announced = AnnouncedLength(lead);
    if (announced == 1)
        return {kReplacement, 1, false};
    // Keeps the lead's payload bits: the mask is 0x1F, 0x0F or 0x07 for two, three or four bytes.
    char32_t value = lead & (0x7Fu >> announced);
    for (size_t length = 1; length < announced; ++length) {
        if (length >= text.size() || !IsContinuation(text[length]))
            return {kReplacement, length, false};
        // Six more bits a byte: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (static_cast<unsigned char>(text[length]) & 0x3Fu);
    }
    // C0 80 is refused as overlong, ED A0 80 as the surrogate D800.
    if (value < kSmallest[announced] || !IsScalar(value))
        return {kReplacement, announced, false};
    return {value, announced, true};
}

void Utf8::Append(std::string& out, char32_t codePoint) {
    if (!IsScalar(codePoint))
        codePoint = kReplacement;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        // U+1F600 becomes F0 9F 98 80.
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::string Utf8::Encode(char32_t codePoint) {
    std::string out;
    Append(out, codePoint);
    return out;
}

// Each malformed piece counts as one, as Decode measures it.
size_t Utf8::Count(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); at += Decode(text.substr(at)).length)
        ++count;
    return count;
}

size_t Utf8::LastLength(std::string_view text) {
    if (text.empty())
        return 0;
    // A character has at most three continuation bytes; any before those are strays.
    size_t trailing = 0;
    while (trailing < 3 && trailing < text.size() &&
           IsContinuation(text[text.size() - 1 - trailing]))
        ++trailing;
    // Either the last byte is no continuation, or no lead precedes the strays.
    if (trailing == 0 || trailing == text.size())
        return 1;
    const char lead = text[text.size() - 1 - trailing];
    if (IsContinuation(lead))
        return 1;
    // The lead must announce enough bytes to own the trailing ones: E2 82 AC gives 3, but 41 82
    // gives 1, a stray. A cut-off F0 9F gives 2, as in Decode.
    return AnnouncedLength(static_cast<unsigned char>(lead)) > trailing ? trailing + 1 : 1;
}

}  // namespace platform
