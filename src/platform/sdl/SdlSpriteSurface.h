#pragma once

#include "platform/sdl/SdlHandles.h"

namespace platform {

struct Sprite;

// A sprite file read by SDL_image: an SVG rasterised at exactly the given size, stretched where
// its own shape differs, as a picture fills its box; any other picture at its own size. Null when
// the file cannot be read; IMG_GetError says why.
OwnedSurface LoadSpriteSurface(const Sprite& sprite, int width, int height);

}  // namespace platform
