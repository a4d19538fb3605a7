#pragma once

#include <memory>

namespace platform {

class Texture;
struct Sprite;

// Turns a sprite file into pixels with SDL_image: an SVG is drawn at the given size, any other
// picture keeps its own. Null (and logged) when the file cannot be read.
std::unique_ptr<Texture> DecodeSpriteTexture(const Sprite& sprite, int width, int height);

}  // namespace platform
