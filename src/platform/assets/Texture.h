#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// A picture made at run time (a camera frame): RGBA pixels, 8 bits a channel, rows top to
// bottom without padding. The version grows whenever the pixels or the size change, so a backend
// uploads a texture again only when it has changed.
class Texture {
public:
    Texture();
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Width * Height * 4 bytes, or null while the texture has no pixels.
    virtual const uint8_t* Pixels() const = 0;
    virtual uint64_t Version() const = 0;

    // Unique for the process, so a backend's cache never mistakes a new texture for a freed one.
    uint64_t Id() const { return _id; }

private:
    const uint64_t _id;
};

// A texture that owns its pixels; its writer changes them and then calls MarkChanged.
class PixelTexture final : public Texture {
public:
    PixelTexture(int width, int height);

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    const uint8_t* Pixels() const override { return _pixels.empty() ? nullptr : _pixels.data(); }
    uint64_t Version() const override { return _version; }

    void Resize(int width, int height);
    uint8_t* MutablePixels() { return _pixels.data(); }
    void SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
    void MarkChanged() { ++_version; }

private:
    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _pixels;
    uint64_t _version = 1;
};

}  // namespace platform
