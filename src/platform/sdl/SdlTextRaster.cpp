#include "platform/sdl/SdlTextRaster.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/sdl/SdlCacheKeys.h"

namespace platform {

TTF_Font* SdlTextRaster::Font(std::string_view path, int pixels, TextDirection direction) {
    FontKey(_fontKey, path, pixels, direction);
    if (auto it = _fonts.find(_fontKey); it != _fonts.end())
        return it->second.get();
    auto file = _resources.FindFile(path, {".ttf", ".otf"});
    OwnedFont font(file ? TTF_OpenFont(file.Value().c_str(), pixels) : nullptr);
    if (!font) {
        if (_reported.insert(std::string(path)).second) {
            EngineLog::Error("font " + std::string(path) + ": cannot be opened: " +
                             (file ? std::string(TTF_GetError()) : file.Error()));
        }
        return nullptr;
    }
    if (direction == TextDirection::RightToLeft) {
        TTF_SetFontDirection(font.get(), TTF_DIRECTION_RTL);
        TTF_SetFontScriptName(font.get(), "Arab");
    }
    return _fonts.emplace(_fontKey, std::move(font)).first->second.get();
}

OwnedSurface SdlTextRaster::Render(std::string_view utf8, const TextStyle& style, int pixels,
                                   int wrapWidth) {
    TTF_Font* font = Font(style.font, pixels, style.direction);
    if (!font)
        return nullptr;
    const int column = static_cast<int>(style.alignment) % 3;
    TTF_SetFontWrappedAlign(font, column == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                  : column == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                : TTF_WRAPPED_ALIGN_RIGHT);
    _text.assign(utf8);
    return OwnedSurface(TTF_RenderUTF8_Blended_Wrapped(
        font, _text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapWidth)));
}

const DigitRun* SdlTextRaster::Digits(std::string_view path, int pixels) {
    FontKey(_fontKey, path, pixels, TextDirection::LeftToRight);
    auto it = _digitRuns.find(_fontKey);
    if (it == _digitRuns.end()) {
        std::string key = _fontKey;
        TTF_Font* font = Font(path, pixels, TextDirection::LeftToRight);
        DigitRun run;
        if (font) {
            TextStyle white;
            white.font = path;
            white.wrap = false;
            run = MeasureDigitRun(
                font, [&](std::string_view text) { return Render(text, white, pixels, 0); });
        }
        it = _digitRuns.emplace(std::move(key), run).first;
    }
    return it->second.composes ? &it->second : nullptr;
}

Vec2 SdlTextRaster::Measure(std::string_view utf8, const TextStyle& style) {
    const int pixels = std::max(1, static_cast<int>(std::lround(style.fontSize)));
    if (style.direction == TextDirection::LeftToRight && IsDigitRun(utf8)) {
        std::array<int, DigitRun::MAX_DIGITS> offsets{};
        if (const DigitRun* digits = Digits(style.font, pixels)) {
            return {static_cast<float>(*digits->LayOut(utf8, offsets)),
                    static_cast<float>(digits->height)};
        }
    }
    TTF_Font* font = Font(style.font, pixels, style.direction);
    if (!font)
        return {};
    int w = 0, h = 0;
    _text.assign(utf8);
    TTF_SizeUTF8(font, _text.c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace platform
