#pragma once

#include <string>
#include <string_view>

#include "platform/render/Renderer.h"

struct SDL_Color;

namespace platform {

// The keys of the renderer's caches. Each is made for every draw into a buffer the caller
// keeps, which stops growing after the first frames: a steady frame allocates none.

bool IsSvg(const Sprite& sprite);
// A sprite's picture: an SVG by the size it is rasterised at, any other by its file alone.
void SpriteKey(std::string& key, const Sprite& sprite, int width, int height);
// A text rasterised in white, by its font, size, wrap, alignment column and direction.
void TextKey(std::string& key, std::string_view utf8, const TextStyle& style, int pixels,
             int wrapWidth);
void FontKey(std::string& key, std::string_view path, int pixels, TextDirection direction);
// A baked variant: what it shows, then the tint and the flip it was baked with.
void BakedKey(std::string& key, std::string_view picture, const SDL_Color& tint, int flip);
// A picture's turned copy: the picture, then its step of so many in a turn.
void TurnedKey(std::string& key, std::string_view picture, int step, int steps);

}  // namespace platform
