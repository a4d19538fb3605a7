#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/render/Renderer.h"
#include "platform/sdl/SdlDigitRun.h"
#include "platform/sdlhandles/SdlHandles.h"

namespace platform {

class Resources;

// Texts rasterised with SDL_ttf, from fonts opened once per file, size and direction and kept
// for the renderer's life. A font that cannot be opened is logged once.
class SdlTextRaster {
public:
    explicit SdlTextRaster(Resources& resources) : _resources(resources) {}

    // The text in white, wrapped at the width (none for 0) and aligned as the style says; null
    // when it cannot be drawn.
    OwnedSurface Render(std::string_view utf8, const TextStyle& style, int pixels, int wrapWidth);
    // The text's size at the reference size: one reference pixel a pixel. A number in a font
    // whose digits compose is measured from its digits, which asks SDL_ttf for nothing (its
    // shaping allocates at every call).
    Vec2 Measure(std::string_view utf8, const TextStyle& style);
    // How a left-to-right run of digits lays out in the font at the size, checked the first time
    // it is asked for; null when the font cannot be opened or its digits do not compose.
    const DigitRun* Digits(std::string_view path, int pixels);

private:
    _TTF_Font* Font(std::string_view path, int pixels, TextDirection direction);

    Resources& _resources;
    std::unordered_map<std::string, OwnedFont> _fonts;
    std::unordered_map<std::string, DigitRun> _digitRuns;
    std::unordered_set<std::string> _reported;
    // Buffers reused by every call: the key of a font, and a text with the terminating zero
    // SDL_ttf wants.
    std::string _fontKey;
    std::string _text;
};

}  // namespace platform
