/*
 * Gives each texture its id from one atomic counter and keeps a zero-filled RGBA buffer that
 * follows the size. Resize raises the version itself, while SetPixel leaves that to MarkChanged.
 */
#include "platform/assets/Texture.h"

#include <algorithm>
#include <atomic>
#include <cassert>

namespace platform {

namespace {
std::atomic<uint64_t> gNextTextureId{1};
}  // namespace

Texture::Texture() : _id(gNextTextureId.fetch_add(1)) {}

PixelTexture::PixelTexture(int width, int height) {
    Resize(width, height);
}

void PixelTexture::Resize(int width, int height) {
    assert(width >= 0 && height >= 0 && "a texture size cannot be negative");
    _width = std::max(width, 0);
    _height = std::max(height, 0);
    _pixels.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4, 0);
    ++_version;
}

void PixelTexture::SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    assert(x >= 0 && y >= 0 && x < _width && y < _height && "a pixel outside the texture");
    // In a texture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    uint8_t* p = _pixels.data() + (static_cast<size_t>(y) * static_cast<size_t>(_width) + x) * 4;
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
}

}  // namespace platform
