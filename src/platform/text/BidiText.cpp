/*
 * Turns mixed-direction text into the character order a right-to-left run needs. A text with no
 * strong right-to-left letter is returned unchanged; any other is split at newlines, and each
 * piece is decoded to code points, ordered by FriBidi and appended to one output string as UTF-8.
 * No state is kept between calls.
 */
#include "platform/text/BidiText.h"

#include <fribidi.h>

#include <cstdint>
#include <vector>

#include "platform/base/Utf8.h"

namespace platform {

namespace {

void AppendParagraph(std::string& out, std::string_view paragraph) {
    std::vector<FriBidiChar> logical;
    for (size_t at = 0; at < paragraph.size();) {
        const Utf8::Decoded decoded = Utf8::Decode(paragraph.substr(at));
        logical.push_back(decoded.codePoint);
        at += decoded.length;
    }
    const auto length = static_cast<FriBidiStrIndex>(logical.size());
    std::vector<FriBidiCharType> types(logical.size());
    std::vector<FriBidiBracketType> brackets(logical.size());
    std::vector<FriBidiLevel> levels(logical.size());
    std::vector<FriBidiStrIndex> map(logical.size());
    fribidi_get_bidi_types(logical.data(), length, types.data());
    fribidi_get_bracket_types(logical.data(), length, types.data(), brackets.data());
    // A fixed right-to-left base, so a line that opens with a Latin word is still ordered from the
    // right edge.
    FriBidiParType base = FRIBIDI_PAR_RTL;
    // FriBidi permutes the map it is given, so it must start as the identity for map[k] to be the
    // logical index at visual position k.
    for (FriBidiStrIndex i = 0; i < length; ++i)
        map[static_cast<size_t>(i)] = i;
    // Marks stay where the algorithm puts them: reversed once more below, they follow their
    // letters again, which is the order HarfBuzz expects.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base,
                                            levels.data()) == 0 ||
        fribidi_reorder_line(0, types.data(), length, 0, base, levels.data(), nullptr,
                             map.data()) == 0) {
        // Nothing has been appended yet, so on failure the line goes out whole in its logical
        // order.
        out.append(paragraph);
        return;
    }
    // Walks the visual order from its right end: Hebrew letters A, B then "12" give the map 2, 3,
    // 1, 0, which is read as A, B, 2, 1.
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
        Utf8::Append(out, point);
    }
}

}  // namespace

bool BidiText::HasRightToLeftLetters(std::string_view utf8) {
    for (size_t at = 0; at < utf8.size();) {
        if (static_cast<unsigned char>(utf8[at]) < 0x80) {
            ++at;
            continue;
        }
        const Utf8::Decoded decoded = Utf8::Decode(utf8.substr(at));
        at += decoded.length;
        const FriBidiCharType type = fribidi_get_bidi_type(decoded.codePoint);
        if (FRIBIDI_IS_RTL(type) && FRIBIDI_IS_STRONG(type))
            return true;
    }
    return false;
}

std::string BidiText::ToRightToLeftRun(std::string_view utf8) {
    // The test covers the whole text, not each line: beside an Arabic line, a line "abc" still
    // becomes "cba".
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
