#pragma once

#include <string>
#include <string_view>

namespace platform {

// Mixed-direction text for a renderer that shapes a whole line as one run. SDL_ttf hands a line
// to HarfBuzz as a single run in the font's direction: in a right-to-left run HarfBuzz joins the
// Arabic letters by their neighbours in the order given and lays the characters out from the
// right edge, mirroring brackets, but it does not reorder anything, so the digits and Latin
// words inside an Arabic sentence would come out backwards.
//
// FriBidi therefore runs first, on the text, and the reordering stops halfway: the result is
// the visual order read from the right edge leftwards. Right-to-left stretches keep their
// logical order, so HarfBuzz still sees every Arabic letter beside its real neighbours and
// joins it; left-to-right stretches (numbers, Latin words) are reversed, and the run's own
// right-to-left layout turns them back. The alternative, full visual order drawn left to
// right, would need FriBidi's presentation forms instead of HarfBuzz's shaping (no marks, no
// font ligatures) and would put the lines of a wrapped text in the wrong order; this way a
// wrapped text breaks into lines from its logical start.
class BidiText {
public:
    // Whether the text holds a strong right-to-left letter (Arabic, Hebrew, ...): only such a
    // text is prepared and drawn as a right-to-left run. Allocates nothing.
    static bool HasRightToLeftLetters(std::string_view utf8);

    // The text prepared for a right-to-left run, each line ('\n') a paragraph of its own with
    // a right-to-left base direction. A text without right-to-left letters comes back as it is.
    static std::string ToRightToLeftRun(std::string_view utf8);
};

}  // namespace platform
