#include "platform/sdl/SdlPixelBaker.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace platform {

namespace {

// The product of two 8-bit values as SDL's blitters and fills round it.
unsigned Mul255(unsigned a, unsigned b) {
    return a * b / 255;
}

// The first byte of a row of pixels. The offset is taken in ptrdiff_t: a row's number times the
// pitch may not fit an int.
uint8_t* RowOf(const SDL_Surface& surface, int y) {
    return static_cast<uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
}

// The picture turned as a quarter-turned variant's orientation says: each pixel moved, none
// resampled.
OwnedSurface TurnedAQuarter(const SDL_Surface& source, int orientation) {
    const int w = source.w, h = source.h;
    OwnedSurface turned(SDL_CreateRGBSurfaceWithFormat(0, h, w, 32, source.format->format));
    if (!turned || SDL_MUSTLOCK(turned.get()))
        return nullptr;
    for (int y = 0; y < w; ++y) {
        const int u = orientation & kTurnedXUp ? w - 1 - y : y;
        auto* row = reinterpret_cast<Uint32*>(RowOf(*turned, y));
        for (int x = 0; x < h; ++x) {
            const int v = orientation & kTurnedYLeft ? h - 1 - x : x;
            row[x] = reinterpret_cast<const Uint32*>(RowOf(source, v))[u];
        }
    }
    return turned;
}

// Surfaces that must be locked are locked around the writing into their pixels.
class SurfaceLock {
public:
    explicit SurfaceLock(SDL_Surface& surface)
        : _surface(SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) == 0 ? &surface : nullptr) {}
    ~SurfaceLock() {
        if (_surface)
            SDL_UnlockSurface(_surface);
    }
    SurfaceLock(const SurfaceLock&) = delete;
    SurfaceLock& operator=(const SurfaceLock&) = delete;

private:
    SDL_Surface* const _surface;
};

}  // namespace

bool PlainRgba(const SDL_PixelFormat* f) {
    return f->BytesPerPixel == 4 && f->Amask != 0 && f->Rloss == 0 && f->Gloss == 0 &&
           f->Bloss == 0 && f->Aloss == 0;
}

std::optional<int> SeeThroughColumn(const SDL_Surface& picture) {
    const SDL_PixelFormat& f = *picture.format;
    if (f.BytesPerPixel != 4 || f.Amask == 0 || SDL_MUSTLOCK(&picture))
        return std::nullopt;
    const auto* top = reinterpret_cast<const Uint32*>(RowOf(picture, 0));
    const auto* clear =
        std::find_if(top, top + picture.w, [&f](Uint32 p) { return (p & f.Amask) == 0; });
    return clear == top + picture.w ? std::nullopt : std::optional<int>(clear - top);
}

OwnedSurface BakedPicture(const SDL_Surface& source, uint32_t format, const SDL_Color& c, int flip,
                          bool& opaque) {
    // SDL takes the source as mutable but only reads it.
    OwnedSurface surface(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&source), format, 0));
    if (!surface || !PlainRgba(surface->format) || SDL_MUSTLOCK(surface.get()))
        return nullptr;
    const SDL_PixelFormat& f = *surface->format;
    const int w = surface->w, h = surface->h;
    const ptrdiff_t rowBytes = static_cast<ptrdiff_t>(w) * 4;
    Uint32 alphaOfAll = f.Amask;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(RowOf(*surface, y));
        for (int x = 0; x < w; ++x) {
            const Uint32 p = row[x];
            // The colour and alpha modulation of SDL's blitters, done once.
            row[x] = Mul255((p & f.Rmask) >> f.Rshift, c.r) << f.Rshift |
                     Mul255((p & f.Gmask) >> f.Gshift, c.g) << f.Gshift |
                     Mul255((p & f.Bmask) >> f.Bshift, c.b) << f.Bshift |
                     Mul255((p & f.Amask) >> f.Ashift, c.a) << f.Ashift;
            alphaOfAll &= row[x];
        }
        if (!(flip & kQuarterTurn) && (flip & SDL_FLIP_HORIZONTAL))
            std::reverse(row, row + w);
    }
    if (!(flip & kQuarterTurn) && (flip & SDL_FLIP_VERTICAL)) {
        for (int y = 0; y < h / 2; ++y) {
            uint8_t* top = RowOf(*surface, y);
            std::swap_ranges(top, top + rowBytes, RowOf(*surface, h - 1 - y));
        }
    }
    opaque = alphaOfAll == f.Amask;
    return flip & kQuarterTurn ? TurnedAQuarter(*surface, flip) : std::move(surface);
}

OwnedSurface TurnedPicture(const SDL_Surface& source, float radians) {
    const float cos = std::cos(radians), sin = std::sin(radians);
    const float w = static_cast<float>(source.w), h = static_cast<float>(source.h);
    const int width = static_cast<int>(std::ceil(std::abs(w * cos) + std::abs(h * sin)));
    const int height = static_cast<int>(std::ceil(std::abs(w * sin) + std::abs(h * cos)));
    OwnedSurface turned(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1),
                                                       32, source.format->format));
    if (!turned || SDL_MUSTLOCK(turned.get()) || SDL_MUSTLOCK(&source))
        return nullptr;
    for (int y = 0; y < turned->h; ++y) {
        // From the turned picture's middle back to the picture's, turned the other way.
        const float qy = static_cast<float>(y) + 0.5f - static_cast<float>(turned->h) / 2;
        auto* row = reinterpret_cast<Uint32*>(RowOf(*turned, y));
        for (int x = 0; x < turned->w; ++x) {
            const float qx = static_cast<float>(x) + 0.5f - static_cast<float>(turned->w) / 2;
            const float u = cos * qx + sin * qy + w / 2;
            const float v = -sin * qx + cos * qy + h / 2;
            row[x] = u < 0 || v < 0 || u >= w || v >= h
                         ? 0
                         : reinterpret_cast<const Uint32*>(
                               RowOf(source, static_cast<int>(v)))[static_cast<int>(u)];
        }
    }
    return turned;
}

// The software renderer's fill, with its rounding, in loops the compiler vectorises: SDL fills
// pixel by pixel, and blends on formats other than ARGB through a generic path.
void FillPixels(SDL_Surface& target, const SDL_Rect& px, const SDL_Color& c) {
    const SurfaceLock lock(target);
    auto* const pixels = static_cast<uint8_t*>(target.pixels);
    const ptrdiff_t pitch = target.pitch;
    if (c.a == 255) {
        const Uint32 value = SDL_MapRGBA(target.format, c.r, c.g, c.b, 255);
        for (int y = px.y; y < px.y + px.h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(pixels + y * pitch) + px.x;
            std::fill_n(row, px.w, value);
        }
        return;
    }
    const Uint32 add =
        SDL_MapRGBA(target.format, Mul255(c.r, c.a), Mul255(c.g, c.a), Mul255(c.b, c.a), c.a);
    constexpr int kLane = 16;
    uint8_t addLane[kLane];
    for (int i = 0; i < kLane; i += 4)
        std::memcpy(addLane + i, &add, 4);
    const uint16_t keep = 255 - c.a;
    const int bytes = px.w * 4;
    for (int y = px.y; y < px.y + px.h; ++y) {
        uint8_t* p = pixels + y * pitch + static_cast<ptrdiff_t>(px.x) * 4;
        int i = 0;
        for (; i + kLane <= bytes; i += kLane) {
            for (int j = 0; j < kLane; ++j) {
                p[i + j] =
                    static_cast<uint8_t>(static_cast<uint16_t>(p[i + j] * keep) / 255 + addLane[j]);
            }
        }
        for (; i < bytes; ++i)
            p[i] = static_cast<uint8_t>(Mul255(p[i], keep) + addLane[i % kLane]);
    }
}

void BlendPicture(SDL_Surface& target, const SDL_Rect& px, const SDL_Surface& picture,
                  const Affine2D& toScreen, const Rect& rect, const SDL_Color& c) {
    const SurfaceLock lock(target);
    // The picture pixel under a screen point, and its steps along a row of the screen; the
    // picture's top row lies along the rectangle's top edge.
    const Affine2D toLocal = toScreen.Inverse();
    const float across = static_cast<float>(picture.w) / rect.width;
    const float down = static_cast<float>(picture.h) / rect.height;
    const float uStep = toLocal.a * across, vStep = -toLocal.b * down;
    const SDL_PixelFormat& f = *target.format;
    for (int y = px.y; y < px.y + px.h; ++y) {
        const Vec2 local =
            toLocal.Apply({static_cast<float>(px.x) + 0.5f, static_cast<float>(y) + 0.5f});
        float u = (local.x - rect.x) * across;
        float v = (rect.y + rect.height - local.y) * down;
        auto* row = reinterpret_cast<Uint32*>(RowOf(target, y)) + px.x;
        for (int x = 0; x < px.w; ++x, u += uStep, v += vStep) {
            if (u < 0 || v < 0 || u >= static_cast<float>(picture.w) ||
                v >= static_cast<float>(picture.h))
                continue;
            const Uint32 s = reinterpret_cast<const Uint32*>(
                RowOf(picture, static_cast<int>(v)))[static_cast<int>(u)];
            const unsigned a = Mul255((s & f.Amask) >> f.Ashift, c.a);
            if (a == 0)
                continue;
            const Uint32 d = row[x];
            const auto blend = [&](Uint32 mask, Uint8 shift, unsigned tintChannel) {
                const unsigned source = Mul255((s & mask) >> shift, tintChannel);
                const unsigned under = (d & mask) >> shift;
                return (source * a + under * (255 - a)) / 255 << shift;
            };
            const unsigned under = (d & f.Amask) >> f.Ashift;
            row[x] = blend(f.Rmask, f.Rshift, c.r) | blend(f.Gmask, f.Gshift, c.g) |
                     blend(f.Bmask, f.Bshift, c.b) | (a + Mul255(under, 255 - a)) << f.Ashift;
        }
    }
}

}  // namespace platform
