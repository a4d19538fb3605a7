#include "platform/sdl/SdlDigitRun.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

namespace {

// A run in which every pair of digits follows each other once (a de Bruijn sequence).
constexpr std::string_view kEveryPair =
    "0010203040506070809112131415161718192232425262728293343536373839445464748495565758596676869"
    "7787988990";

uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    const auto* row =
        static_cast<const uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    return static_cast<uint8_t>((pixel & surface.format->Amask) >> surface.format->Ashift);
}

bool Readable(const SDL_Surface* surface) {
    return surface && !SDL_MUSTLOCK(surface) && surface->format->BytesPerPixel == 4;
}

// Where each digit's own picture (as a one-digit text) lies in the run's, from its left edge,
// handed to `place` with the digit; the run's width. A one-digit picture starts at its glyph's
// left when that reaches left of the pen.
template <class Place>
int LayOutRun(const DigitRun& run, std::string_view digits, Place place) {
    int pen = 0, leftmost = 0, rightmost = 0;
    for (const char c : digits) {
        const auto d = static_cast<size_t>(c - '0');
        leftmost = std::min(leftmost, pen + run.left[d]);
        rightmost = std::max(rightmost, pen + run.right[d]);
        pen += run.advance[d];
    }
    rightmost = std::max(rightmost, pen);
    pen = 0;
    for (const char c : digits) {
        const auto d = static_cast<size_t>(c - '0');
        place(d, pen - leftmost - std::max(0, -run.left[d]));
        pen += run.advance[d];
    }
    return rightmost - leftmost;
}

// The run rasterised whole against its digits' pictures put where the layout says.
bool ComposesPixelForPixel(const DigitRun& run, std::string_view text, const RenderWhite& render) {
    const OwnedSurface whole = render(text);
    std::array<OwnedSurface, 10> digits;
    for (int d = 0; d < 10; ++d) {
        const char digit = static_cast<char>('0' + d);
        digits[static_cast<size_t>(d)] = render(std::string_view(&digit, 1));
        if (!Readable(digits[static_cast<size_t>(d)].get()))
            return false;
    }
    if (!Readable(whole.get()))
        return false;
    const int width = whole->w, height = whole->h;
    std::vector<uint8_t> alpha(static_cast<size_t>(width) * static_cast<size_t>(height));
    const auto at = [&](int x, int y) -> uint8_t& {
        return alpha[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    };
    bool composes = true;
    const int laidOut = LayOutRun(run, text, [&](size_t d, int offset) {
        const SDL_Surface& digit = *digits[d];
        composes = composes && digit.h == height;
        for (int y = 0; composes && y < height; ++y) {
            for (int x = 0; composes && x < digit.w; ++x) {
                const uint8_t a = AlphaAt(digit, x, y);
                // Glyphs that overlap blend apart when drawn one by one.
                composes =
                    a == 0 || (offset + x >= 0 && offset + x < width && at(offset + x, y) == 0);
                if (composes && a != 0)
                    at(offset + x, y) = a;
            }
        }
    });
    for (int y = 0; composes && y < height; ++y) {
        for (int x = 0; composes && x < width; ++x)
            composes = AlphaAt(*whole, x, y) == at(x, y);
    }
    return composes && laidOut == width;
}

}  // namespace

bool IsDigitRun(std::string_view text) {
    return !text.empty() && text.size() <= DigitRun::MAX_DIGITS &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<int> DigitRun::LayOut(std::string_view digits,
                                    std::span<int, MAX_DIGITS> offsets) const {
    if (!IsDigitRun(digits))
        return std::nullopt;
    size_t i = 0;
    return LayOutRun(*this, digits, [&](size_t, int offset) { offsets[i++] = offset; });
}

DigitRun MeasureDigitRun(TTF_Font* font, const RenderWhite& render) {
    DigitRun run;
    for (int d = 0; d < 10; ++d) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(font, static_cast<Uint32>('0' + d), &minX, &maxX, &minY, &maxY,
                               &advance) != 0)
            return run;
        run.left[static_cast<size_t>(d)] = minX;
        run.right[static_cast<size_t>(d)] = maxX;
        run.advance[static_cast<size_t>(d)] = advance;
    }
    std::array<int, DigitRun::MAX_DIGITS> offsets{};
    std::string number;
    for (int n = 0; n < 110; ++n) {
        // "0" to "9", then "00" to "99".
        number = n < 10 ? std::string(1, static_cast<char>('0' + n))
                        : std::string{static_cast<char>('0' + (n - 10) / 10),
                                      static_cast<char>('0' + (n - 10) % 10)};
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, number.c_str(), &w, &h) != 0 || run.LayOut(number, offsets) != w ||
            (run.height != 0 && h != run.height))
            return run;
        run.height = h;
    }
    run.composes = ComposesPixelForPixel(run, kEveryPair, render);
    return run;
}

}  // namespace platform
