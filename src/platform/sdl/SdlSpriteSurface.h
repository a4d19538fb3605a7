#pragma once

#include "platform/sdl/SdlHandles.h"

namespace platform {

struct Sprite;

// A sprite file read by SDL_image: an SVG rasterised at the given size, any other picture at its
// own. Null when the file cannot be read; IMG_GetError says why.
OwnedSurface LoadSpriteSurface(const Sprite& sprite, int width, int height);

}  // namespace platform
