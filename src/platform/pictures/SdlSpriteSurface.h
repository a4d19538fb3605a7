#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/base/Math.h"
#include "platform/sdlhandles/SdlHandles.h"

namespace platform {

class RasterCache;
struct Sprite;

// A sprite file read by SDL_image: an SVG rasterised at exactly the given size, stretched where
// its own shape differs, as a picture fills its box; any other picture at its own size. Null when
// the file cannot be read; IMG_GetError says why. A large SVG is taken from the cache, when one is
// given and holds it, and kept there when it had to be rasterised.
OwnedSurface LoadSpriteSurface(const Sprite& sprite, int width, int height,
                               const RasterCache* cache = nullptr);

// Whether LoadSpriteSurface makes an SVG of this native size at this size by rasterising it at
// the full height and then stretching it along its width alone, which it tells from the size.
bool RasterisedAtFullHeight(Vec2 native, int width, int height);

// The whole file; empty when it cannot be read.
std::vector<uint8_t> SpriteFileBytes(const std::filesystem::path& path);

}  // namespace platform
