#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "platform/sdlhandles/SdlHandles.h"

namespace platform {

// How SDL_ttf lays out the ten digits of a font at one size, for a number drawn from its digits'
// pictures instead of rasterised whole (a counter's next number would allocate). A run of digits
// is as wide as the sum of its digits' advances, widened by a first glyph that reaches left of
// its start or a last one that reaches past its advance, and each digit's picture lies at its
// advances' sum: true of every font whose digits do not kern or overlap, which `composes` says
// after checking the font's own rasterising against it.
struct DigitRun {
    // The longest number drawn from its digits: any 64-bit count.
    static constexpr size_t MAX_DIGITS = 20;

    // Per digit, in pixels: where its glyph starts and ends past its pen position, and its
    // advance.
    std::array<int, 10> left{};
    std::array<int, 10> right{};
    std::array<int, 10> advance{};
    int height = 0;
    bool composes = false;

    // The number's width, and where each digit's own picture (as a one-digit text) lies in the
    // number's, from its left edge; none when the text is not a run of ASCII digits this long.
    std::optional<int> LayOut(std::string_view digits, std::span<int, MAX_DIGITS> offsets) const;
};

bool IsDigitRun(std::string_view text);

// The text in white as the font rasterises it, whole.
using RenderWhite = std::function<OwnedSurface(std::string_view text)>;

// The digits' layout in the font, checked against the font's own: every number of one and two
// digits measured as SDL_ttf measures it, and a run holding every pair of digits rasterised
// whole and put together from its digits, pixel for pixel, with no two glyphs overlapping.
DigitRun MeasureDigitRun(_TTF_Font* font, const RenderWhite& render);

}  // namespace platform
