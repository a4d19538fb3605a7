#include "platform/text/BidiText.h"

#include <fribidi.h>

#include <cstdint>
#include <vector>

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One code point from the front of the text; a broken sequence gives the replacement
// character and moves on by a byte.
char32_t NextCodePoint(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 1;
    char32_t point = lead;
    if (lead >= 0xF0 && lead < 0xF8) {
        length = 4;
        point = lead & 0x07;
    } else if (lead >= 0xE0) {
        length = 3;
        point = lead & 0x0F;
    } else if (lead >= 0xC0) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0x80) {
        ++at;
        return kReplacement;
    }
    if (length > 1) {
        if (at + length > text.size()) {
            ++at;
            return kReplacement;
        }
        for (size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80) {
                ++at;
                return kReplacement;
            }
            point = (point << 6) | (next & 0x3F);
        }
    }
    at += length;
    return point;
}

void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

void AppendParagraph(std::string& out, std::string_view paragraph) {
    std::vector<FriBidiChar> logical;
    for (size_t at = 0; at < paragraph.size();)
        logical.push_back(NextCodePoint(paragraph, at));
    const auto length = static_cast<FriBidiStrIndex>(logical.size());
    std::vector<FriBidiCharType> types(logical.size());
    std::vector<FriBidiBracketType> brackets(logical.size());
    std::vector<FriBidiLevel> levels(logical.size());
    std::vector<FriBidiStrIndex> map(logical.size());
    fribidi_get_bidi_types(logical.data(), length, types.data());
    fribidi_get_bracket_types(logical.data(), length, types.data(), brackets.data());
    FriBidiParType base = FRIBIDI_PAR_RTL;
    for (FriBidiStrIndex i = 0; i < length; ++i)
        map[static_cast<size_t>(i)] = i;
    // Marks stay where the algorithm puts them: reversed once more below, they follow their
    // letters again, which is the order HarfBuzz expects.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base,
                                            levels.data()) == 0 ||
        fribidi_reorder_line(0, types.data(), length, 0, base, levels.data(), nullptr,
                             map.data()) == 0) {
        out.append(paragraph);
        return;
    }
    for (size_t k = logical.size(); k-- > 0;) {
        const auto source = static_cast<size_t>(map[k]);
        FriBidiChar point = logical[source];
        // HarfBuzz mirrors every bracket of a right-to-left run; those of left-to-right
        // stretches are mirrored here first, so they come out as written.
        if (!FRIBIDI_LEVEL_IS_RTL(levels[source])) {
            FriBidiChar mirrored = point;
            if (fribidi_get_mirror_char(point, &mirrored))
                point = mirrored;
        }
        AppendUtf8(out, point);
    }
}

}  // namespace

bool BidiText::HasRightToLeftLetters(std::string_view utf8) {
    for (size_t at = 0; at < utf8.size();) {
        if (static_cast<unsigned char>(utf8[at]) < 0x80) {
            ++at;
            continue;
        }
        const FriBidiCharType type = fribidi_get_bidi_type(NextCodePoint(utf8, at));
        if (FRIBIDI_IS_RTL(type) && FRIBIDI_IS_STRONG(type))
            return true;
    }
    return false;
}

std::string BidiText::ToRightToLeftRun(std::string_view utf8) {
    if (!HasRightToLeftLetters(utf8))
        return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    size_t start = 0;
    while (true) {
        const size_t end = utf8.find('\n', start);
        AppendParagraph(out, utf8.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

}  // namespace platform
