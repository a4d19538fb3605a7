// The SDL renderer, in this order: the frame (begin, clip, end, clear); quads and fills through
// SDL; fills straight into the target surface; sprites and texts taken from their caches or
// uploaded; baked variants on the software renderer; sprites and textures drawn; texts laid
// out, drawn and prepared; screenshots. The pixel work is in SdlPixelBaker, the fonts in
// SdlTextRaster, the caches in SdlTextureCache, their keys in SdlCacheKeys and the writing of a
// screenshot in SdlScreenshot.
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/base/Log.h"
#include "platform/pictures/PicturesMadeAhead.h"
#include "platform/pictures/RasterSize.h"
#include "platform/pictures/SdlSpriteSurface.h"
#include "platform/sdl/SdlCacheKeys.h"
#include "platform/sdl/SdlPixelBaker.h"
#include "platform/sdl/SdlScreenshot.h"

namespace platform {

namespace {

constexpr uint64_t kTextMaxAge = 120;
constexpr uint64_t kSpriteMaxAge = 600;

SDL_Color ToSdl(Color c) {
    return {ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b), ChannelByte(c.a)};
}

constexpr int kMaxBakedSide = 4096;

bool Upright(const Affine2D& m) {
    return std::abs(m.b) < 1e-4f && std::abs(m.c) < 1e-4f;
}

// A picture lying on its side (a gun in the grid): its width runs down or up the screen.
bool QuarterTurned(const Affine2D& m) {
    return std::abs(m.a) < 1e-4f && std::abs(m.d) < 1e-4f;
}

// One white pixel in the pictures' format, which a fill on a GPU renderer draws as a tinted
// picture: every draw then goes through one shader and one blending state, and a software GPU
// (llvmpipe) compiles one pipeline for the first frame instead of one each for fills, opaque
// fills and pictures, a third of a window's first frame. Null when it cannot be made, and fills
// are drawn as rectangles.
OwnedTexture WhitePixel(SDL_Renderer* renderer) {
    OwnedTexture white(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 1, 1));
    constexpr uint32_t kWhite = 0xFFFFFFFF;
    if (!white || SDL_UpdateTexture(white.get(), nullptr, &kWhite, sizeof kWhite) != 0 ||
        SDL_SetTextureBlendMode(white.get(), SDL_BLENDMODE_BLEND) != 0) {
        EngineLog::Error(std::string("renderer: no white pixel for the fills (") + SDL_GetError() +
                         "); they are drawn as rectangles");
        return nullptr;
    }
    return white;
}

// Drops what has not been drawn for longer than the age; the textures go with their entries.
template <class Cache>
void EvictUnused(Cache& cache, uint64_t frame, uint64_t maxAge) {
    std::erase_if(cache, [&](const auto& entry) { return frame - entry.second.lastUsed > maxAge; });
}

}  // namespace

// An upright quad in screen pixels: where it goes and which way its picture is mirrored.
struct SdlRenderer::ScreenBox {
    SDL_FRect dst;
    int flip;

    // Upright or turned a quarter: the box is the one both take on the screen.
    static ScreenBox Of(const Affine2D& toScreen, const Rect& rect) {
        const Vec2 tl = toScreen.Apply({rect.x, rect.y + rect.height});
        const Vec2 tr = toScreen.Apply({rect.x + rect.width, rect.y + rect.height});
        const Vec2 br = toScreen.Apply({rect.x + rect.width, rect.y});
        const Vec2 bl = toScreen.Apply({rect.x, rect.y});
        const int orientation =
            QuarterTurned(toScreen)
                ? kQuarterTurn | (tr.y < tl.y ? kTurnedXUp : 0) | (bl.x < tl.x ? kTurnedYLeft : 0)
                : (tr.x < tl.x ? SDL_FLIP_HORIZONTAL : 0) | (bl.y < tl.y ? SDL_FLIP_VERTICAL : 0);
        return {{std::min(tl.x, br.x), std::min(tl.y, br.y), std::abs(br.x - tl.x),
                 std::abs(br.y - tl.y)},
                orientation};
    }

    // The whole pixels the software renderer covers, which truncates as it converts.
    SDL_Rect Pixels() const {
        return {static_cast<int>(dst.x), static_cast<int>(dst.y),
                std::max(static_cast<int>(dst.w), 1), std::max(static_cast<int>(dst.h), 1)};
    }
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Resources& resources, Presentation presentation,
                         SDL_Surface* target)
    : _renderer(renderer),
      _presentation(presentation),
      _textRaster(resources),
      _target(target && PlainRgba(target->format) ? target : nullptr),
      _textureFormat(_target ? _target->format->format
                             : static_cast<uint32_t>(SDL_PIXELFORMAT_ARGB8888)) {
    _spareEntries.reserve(SdlTextureCache::SPARE_ENTRIES);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    _software = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    if (!_software)
        _white = WhitePixel(_renderer);
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::KeepLargePicturesIn(std::filesystem::path folder) {
    _rasterCache = std::make_unique<RasterCache>(std::move(folder));
}

void SdlRenderer::UsePrefetched(std::unique_ptr<PicturesMadeAhead> prefetch) {
    _prefetch = std::move(prefetch);
}

// The viewport: the whole output, or the part of a window the app's canvas is fitted into.
int SdlRenderer::OutputWidth() const {
    SDL_Rect view{};
    SDL_RenderGetViewport(_renderer, &view);
    return view.w;
}

int SdlRenderer::OutputHeight() const {
    SDL_Rect view{};
    SDL_RenderGetViewport(_renderer, &view);
    return view.h;
}

void SdlRenderer::BeginFrame(Color clear) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    _clip.reset();
    _clear = clear;
    _clearPending = true;
    if (!_software)
        ClearIfPending();
}

void SdlRenderer::ClearIfPending() {
    if (!_clearPending)
        return;
    _clearPending = false;
    SDL_Color c = ToSdl(_clear);
    c.a = 255;
    if (_target) {
        // The clear is of the whole output, as SDL's own clear is, even when the draw that waited
        // for it is clipped.
        const auto clip = std::exchange(_clip, std::nullopt);
        DirectFill({0, 0, _target->w, _target->h}, c);
        _clip = clip;
        return;
    }
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, 255);
    SDL_RenderClear(_renderer);
}

void SdlRenderer::SetClipRect(const std::optional<Rect>& screen) {
    if (!screen) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        _clip.reset();
        return;
    }
    const int left = static_cast<int>(std::lround(screen->x));
    const int top = static_cast<int>(std::lround(screen->y));
    const int right = static_cast<int>(std::lround(screen->x + screen->width));
    const int bottom = static_cast<int>(std::lround(screen->y + screen->height));
    const SDL_Rect clip{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    SDL_RenderSetClipRect(_renderer, &clip);
    _clip = std::array<int, 4>{clip.x, clip.y, clip.w, clip.h};
}

void SdlRenderer::EndFrame() {
    ClearIfPending();
    if (!_pendingScreenshot.empty()) {
        auto written = WritePixels(_pendingScreenshot);
        if (!written)
            EngineLog::Error(written.Error());
        _pendingScreenshot.clear();
    }
    SDL_RenderPresent(_renderer);
    ++_frame;
    if (_prefetch && _prefetch->Finished())
        _prefetch.reset();
    _texts.Evict(_frame, kTextMaxAge);
    _sprites.Evict(_frame, kSpriteMaxAge);
    _bakedTexts.Evict(_frame, kTextMaxAge);
    _bakedSprites.Evict(_frame, kSpriteMaxAge);
    _turnedSprites.Evict(_frame, kSpriteMaxAge);
    EvictUnused(_textures, _frame, kSpriteMaxAge);
}

// Whether an opaque draw over these pixels leaves nothing of the clear to see.
bool SdlRenderer::Covers(const SDL_Rect& px) const {
    return !_clip && px.x <= 0 && px.y <= 0 && px.x + px.w >= OutputWidth() &&
           px.y + px.h >= OutputHeight();
}

void SdlRenderer::Quad(SDL_Texture* texture, const Affine2D& toScreen, const Rect& rect,
                       Color color) {
    const SDL_Color c = ToSdl(color);
    if (c.a == 0)
        return;
    // Upright quads take the renderer's rectangle paths, which the software renderer fills
    // several times faster than triangles.
    if (Upright(toScreen)) {
        const ScreenBox box = ScreenBox::Of(toScreen, rect);
        if (!texture) {
            if (_clearPending) {
                // An opaque fill over the whole output leaves nothing of the clear to see.
                if (c.a == 255 && Covers(box.Pixels()))
                    _clearPending = false;
                ClearIfPending();
            }
            if (_target) {
                DirectFill(box.Pixels(), c);
                return;
            }
            // An opaque fill needs no blending, which is most of a software fill's cost.
            SDL_SetRenderDrawBlendMode(_renderer,
                                       c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(_renderer, &box.dst);
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
            return;
        }
        ClearIfPending();
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        // The plain copy is the software renderer's fast blit; the flipping one is not.
        if (box.flip == 0) {
            SDL_RenderCopyF(_renderer, texture, nullptr, &box.dst);
        } else {
            SDL_RenderCopyExF(_renderer, texture, nullptr, &box.dst, 0, nullptr,
                              static_cast<SDL_RendererFlip>(box.flip));
        }
        return;
    }
    ClearIfPending();
    const Vec2 tl = toScreen.Apply({rect.x, rect.y + rect.height});
    const Vec2 tr = toScreen.Apply({rect.x + rect.width, rect.y + rect.height});
    const Vec2 br = toScreen.Apply({rect.x + rect.width, rect.y});
    const Vec2 bl = toScreen.Apply({rect.x, rect.y});
    // A quarter-turned picture (a gun lying on its side) goes through the rotated copy: SDL's
    // software renderer draws such quads as triangles wrongly.
    if (texture && std::abs(toScreen.a) < 1e-4f && std::abs(toScreen.d) < 1e-4f) {
        const Vec2 across = tr - tl;
        const Vec2 down = bl - tl;
        const float w = std::hypot(across.x, across.y);
        const float h = std::hypot(down.x, down.y);
        const Vec2 centre = (tl + br) * 0.5f;
        const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
        const double angle = std::atan2(across.y, across.x) * 180.0 / 3.14159265358979323846;
        const bool mirrored = across.x * down.y - across.y * down.x < 0;
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopyExF(_renderer, texture, nullptr, &dst, angle, nullptr,
                          mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        return;
    }
    const SDL_Vertex vertices[4] = {
        {{tl.x, tl.y}, c, {0, 0}},
        {{tr.x, tr.y}, c, {1, 0}},
        {{br.x, br.y}, c, {1, 1}},
        {{bl.x, bl.y}, c, {0, 1}},
    };
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, texture, vertices, 4, kIndices, 6);
}

// Drawing straight into the pixels bypasses the renderer, so the target's bounds and the
// renderer's clip are applied here; false when nothing of the rectangle is left.
bool SdlRenderer::ClipToTarget(SDL_Rect& px) const {
    const SDL_Rect bounds{0, 0, _target->w, _target->h};
    if (!SDL_IntersectRect(&px, &bounds, &px))
        return false;
    if (!_clip)
        return true;
    const SDL_Rect clip{(*_clip)[0], (*_clip)[1], (*_clip)[2], (*_clip)[3]};
    return SDL_IntersectRect(&px, &clip, &px) == SDL_TRUE;
}

void SdlRenderer::DirectFill(SDL_Rect px, SDL_Color c) {
    if (!ClipToTarget(px))
        return;
    // Whatever SDL still holds must land first.
    SDL_RenderFlush(_renderer);
    FillPixels(*_target, px, c);
}

void SdlRenderer::FillRect(const Affine2D& toScreen, const Rect& rect, Color color) {
    Quad(_white.get(), toScreen, rect, color);
}

template <class MakeSurface>
const CachedTexture* SdlRenderer::CachedOrMade(SdlTextureCache& cache, const std::string& key,
                                               MakeSurface make, KeepPicture keep) {
    if (const CachedTexture* found = cache.Find(key, _frame))
        return found;
    std::optional<CachedTexture> made = Upload(make(), keep);
    return made ? &cache.Insert(key, std::move(*made)) : nullptr;
}

bool SdlRenderer::StillBeingMade(const Sprite& sprite, int width, int height) const {
    return _prefetch && _prefetch->IsMaking(sprite.file, {width, height});
}

const CachedTexture* SdlRenderer::SpriteTexture(const Sprite& sprite, int width, int height) {
    if (StillBeingMade(sprite, width, height))
        return nullptr;
    SpriteKey(_key, sprite, width, height);
    // A surface drawn on keeps the pictures, for the turned ones it draws itself.
    const CachedTexture* cached = CachedOrMade(
        _sprites, _key, [&] { return LoadPicture(sprite, width, height); },
        _target ? KeepPicture::Yes : KeepPicture::No);
    if (!cached && _reported.insert(sprite.path).second)
        EngineLog::Error("sprite " + sprite.path + ": cannot be drawn: " + IMG_GetError());
    return cached;
}

OwnedSurface SdlRenderer::LoadPicture(const Sprite& sprite, int width, int height) {
    if (_prefetch)
        if (OwnedSurface made = _prefetch->Take(sprite.file, {width, height}))
            return made;
    return LoadSpriteSurface(sprite, width, height, _rasterCache.get());
}

// Turns a picture into a blending texture; none when there is no picture or the upload fails.
std::optional<CachedTexture> SdlRenderer::Upload(OwnedSurface surface, KeepPicture keep) {
    if (!surface)
        return std::nullopt;
    OwnedTexture texture(SDL_CreateTextureFromSurface(_renderer, surface.get()));
    if (!texture)
        return std::nullopt;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    CachedTexture made;
    made.texture = std::move(texture);
    made.width = surface->w;
    made.height = surface->h;
    made.lastUsed = _frame;
    made.seeThroughColumn = SeeThroughColumn(*surface);
    if (keep == KeepPicture::Yes) {
        // In the target's format, which the drawing straight into it reads.
        made.picture.reset(SDL_ConvertSurfaceFormat(surface.get(), _textureFormat, 0));
        if (made.picture && SDL_MUSTLOCK(made.picture.get()))
            made.picture.reset();
    }
    return made;
}

bool SdlRenderer::Bake(CachedTexture& variant, OwnedSurface source, Color tint, int flip) {
    bool opaque = false;
    const OwnedSurface baked(
        source ? BakedPicture(*source, _textureFormat, ToSdl(tint), flip, opaque) : nullptr);
    if (baked)
        variant.texture.reset(SDL_CreateTextureFromSurface(_renderer, baked.get()));
    if (!baked || !variant.texture) {
        variant.failed = true;
        return false;
    }
    // A picture without a see-through pixel (a backdrop) is copied row by row instead of blended
    // pixel by pixel, which gives the same pixels several times faster.
    variant.opaque = opaque;
    SDL_SetTextureBlendMode(variant.texture.get(),
                            variant.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    variant.width = baked->w;
    variant.height = baked->h;
    variant.seeThroughColumn = SeeThroughColumn(*baked);
    return true;
}

// SDL's software renderer maps a texture's pixels onto its target on the texture's first copy
// there, with an allocation of its own, and again when its tint changes. Copying one wholly
// see-through pixel of the texture in the tint onto the target's first pixel does it ahead, and
// changes no pixel: a blended copy leaves what is under a see-through pixel as it was.
void SdlRenderer::MapOntoTarget(const CachedTexture& cached, Color tint) {
    if (!cached.texture || cached.opaque || !cached.seeThroughColumn)
        return;
    const SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(cached.texture.get(), c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(cached.texture.get(), c.a);
    const SDL_Rect first{0, 0, 1, 1};
    SDL_RenderSetClipRect(_renderer, &first);
    const SDL_Rect dst{-*cached.seeThroughColumn, 0, cached.width, cached.height};
    SDL_RenderCopy(_renderer, cached.texture.get(), nullptr, &dst);
    if (_clip) {
        const SDL_Rect clip{(*_clip)[0], (*_clip)[1], (*_clip)[2], (*_clip)[3]};
        SDL_RenderSetClipRect(_renderer, &clip);
    } else {
        SDL_RenderSetClipRect(_renderer, nullptr);
    }
}

void SdlRenderer::CopyBaked(const CachedTexture& variant, const ScreenBox& box) {
    // The size is the texture's own, so float noise in the box cannot make the copy a scaled one.
    const SDL_FRect dst{box.dst.x, box.dst.y, static_cast<float>(variant.width),
                        static_cast<float>(variant.height)};
    if (variant.opaque && Covers(SdlRenderer::ScreenBox{dst, 0}.Pixels()))
        _clearPending = false;
    ClearIfPending();
    SDL_RenderCopyF(_renderer, variant.texture.get(), nullptr, &dst);
}

template <class MakeSurface>
bool SdlRenderer::DrawBaked(SdlTextureCache& cache, std::string_view picture, const ScreenBox& box,
                            Color tint, MakeSurface make) {
    // Nothing to see: drawn, and not worth a texture.
    if (ToSdl(tint).a == 0)
        return true;
    BakedKey(_variantKey, picture, ToSdl(tint), box.flip);
    CachedTexture* variant = cache.Variant(_variantKey, _frame);
    if (!variant)
        return false;
    if (!variant->texture && !Bake(*variant, make(), tint, box.flip))
        return false;
    CopyBaked(*variant, box);
    return true;
}

bool SdlRenderer::DrawBakedSprite(const Sprite& sprite, const Affine2D& toScreen, const Rect& rect,
                                  Color tint) {
    if (!(Upright(toScreen) || QuarterTurned(toScreen)) || !IsSvg(sprite))
        return false;
    const ScreenBox box = ScreenBox::Of(toScreen, rect);
    // A quarter-turned picture is rasterised on its side, then turned.
    const bool turned = box.flip & kQuarterTurn;
    const int width = static_cast<int>(turned ? box.dst.h : box.dst.w);
    const int height = static_cast<int>(turned ? box.dst.w : box.dst.h);
    if (width < 1 || height < 1 || width > kMaxBakedSide || height > kMaxBakedSide)
        return false;
    if (StillBeingMade(sprite, width, height))
        return true;
    SpriteKey(_key, sprite, width, height);
    return DrawBaked(_bakedSprites, _key, box, tint,
                     [&] { return LoadPicture(sprite, width, height); });
}

void SdlRenderer::DrawSprite(const Sprite& sprite, const Affine2D& toScreen, const Rect& rect,
                             Color tint) {
    if (_software && DrawBakedSprite(sprite, toScreen, rect, tint))
        return;
    const PictureSize size = RasterSize(toScreen, rect);
    const CachedTexture* cached = SpriteTexture(sprite, size.width, size.height);
    if (!cached)
        return;
    // A quarter turn too: SDL's software renderer turns a copy through a surface it allocates
    // at every draw, and a gun lying on its side is drawn so on every frame between its shakes.
    if (cached->picture && !Upright(toScreen))
        DirectQuad(*cached->picture, toScreen, rect, tint);
    else
        Quad(cached->texture.get(), toScreen, rect, tint);
}

// A picture turned at any angle, straight into the target's pixels: SDL's software renderer
// draws it as two textured triangles, pixel by pixel through a generic path, which cost the gun
// screen about a third of its frame while the gun shakes at every shot. Each screen pixel whose
// centre falls in the picture takes the nearest picture pixel, blended as SDL blends.
void SdlRenderer::DirectQuad(const SDL_Surface& picture, const Affine2D& toScreen, const Rect& rect,
                             Color tint) {
    const SDL_Color c = ToSdl(tint);
    if (c.a == 0 || rect.width == 0 || rect.height == 0)
        return;
    float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
    for (const Vec2 corner :
         {Vec2{rect.x, rect.y}, Vec2{rect.x + rect.width, rect.y},
          Vec2{rect.x, rect.y + rect.height}, Vec2{rect.x + rect.width, rect.y + rect.height}}) {
        const Vec2 p = toScreen.Apply(corner);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    SDL_Rect px{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)), 0, 0};
    px.w = static_cast<int>(std::ceil(right)) - px.x;
    px.h = static_cast<int>(std::ceil(bottom)) - px.y;
    if (!ClipToTarget(px))
        return;
    ClearIfPending();
    // Whatever SDL still holds must land first.
    SDL_RenderFlush(_renderer);
    BlendPicture(*_target, px, picture, toScreen, rect, c);
}

// The screen's turn of the picture is snapped to its step, and its turned copy laid with its
// middle on the picture's: an unscaled, upright copy, which SDL blends several times faster than
// DirectQuad turns a picture pixel by pixel.
void SdlRenderer::DrawSpinningSprite(const Sprite& sprite, const Affine2D& toScreen,
                                     const Rect& rect, Color tint, int steps) {
    const Vec2 across{toScreen.a, toScreen.b};
    const Vec2 up{toScreen.c, toScreen.d};
    const float scaleX = std::hypot(across.x, across.y);
    const float scaleY = std::hypot(up.x, up.y);
    // Unmirrored, the picture's up runs a quarter turn anticlockwise from its across on the
    // screen, whose y runs down.
    const bool turnedOnly = scaleX > 0 && scaleY > 0 &&
                            std::abs(across.x * up.x + across.y * up.y) < 1e-3f * scaleX * scaleY &&
                            across.x * up.y - across.y * up.x < 0;
    if (!_software || !_target || !turnedOnly || steps <= 0 || ToSdl(tint).a == 0) {
        DrawSprite(sprite, toScreen, rect, tint);
        return;
    }
    constexpr float kTurn = 2 * 3.14159265358979323846f;
    const float stepAngle = kTurn / static_cast<float>(steps);
    const int step =
        (static_cast<int>(std::lround(std::atan2(across.y, across.x) / stepAngle)) % steps +
         steps) %
        steps;
    Affine2D upright;
    upright.a = scaleX;
    upright.d = -scaleY;
    const PictureSize size = RasterSize(upright, rect);
    const CachedTexture* picture = SpriteTexture(sprite, size.width, size.height);
    if (!picture || !picture->picture)
        return;
    TurnedKey(_variantKey, _key, step, steps);
    const CachedTexture* turned = _turnedSprites.Find(_variantKey, _frame);
    if (!turned) {
        std::optional<CachedTexture> made =
            Upload(TurnedPicture(*picture->picture, static_cast<float>(step) * stepAngle),
                   KeepPicture::No);
        if (!made)
            return;
        turned = &_turnedSprites.Insert(_variantKey, std::move(*made));
    }
    const Vec2 middle = toScreen.Apply(rect.Center());
    const SDL_FRect dst{std::round(middle.x - static_cast<float>(turned->width) / 2),
                        std::round(middle.y - static_cast<float>(turned->height) / 2),
                        static_cast<float>(turned->width), static_cast<float>(turned->height)};
    ClearIfPending();
    const SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(turned->texture.get(), c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(turned->texture.get(), c.a);
    SDL_RenderCopyF(_renderer, turned->texture.get(), nullptr, &dst);
}

void SdlRenderer::DrawTexture(const Texture& texture, const Affine2D& toScreen, const Rect& rect,
                              Color tint) {
    const uint8_t* pixels = texture.Pixels();
    if (!pixels || texture.Width() <= 0 || texture.Height() <= 0)
        return;
    CachedTexture& cached = _textures[texture.Id()];
    if (cached.texture && (cached.width != texture.Width() || cached.height != texture.Height()))
        cached = {};
    if (!cached.texture) {
        cached.texture.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32,
                                               SDL_TEXTUREACCESS_STREAMING, texture.Width(),
                                               texture.Height()));
        if (!cached.texture) {
            _textures.erase(texture.Id());
            return;
        }
        SDL_SetTextureBlendMode(cached.texture.get(), SDL_BLENDMODE_BLEND);
        cached.width = texture.Width();
        cached.height = texture.Height();
    }
    if (cached.version != texture.Version()) {
        SDL_UpdateTexture(cached.texture.get(), nullptr, pixels, texture.Width() * 4);
        cached.version = texture.Version();
    }
    cached.lastUsed = _frame;
    Quad(cached.texture.get(), toScreen, rect, tint);
}

std::optional<SdlRenderer::PlacedText> SdlRenderer::LaidOutText(std::string_view utf8,
                                                                const Affine2D& toScreen,
                                                                const Rect& rect,
                                                                const TextStyle& style) {
    const float scale = AxisScale(toScreen).y;
    if (utf8.empty() || scale <= 0)
        return std::nullopt;
    const int pixels = std::max(1, static_cast<int>(std::lround(style.fontSize * scale)));
    const int wrapWidth =
        style.wrap ? std::max(1, static_cast<int>(std::floor(rect.width * AxisScale(toScreen).x)))
                   : 0;
    // The white texture gives the size the text is placed by, whichever way it is then drawn.
    TextKey(_key, utf8, style, pixels, wrapWidth);
    const auto render = [&] { return _textRaster.Render(utf8, style, pixels, wrapWidth); };
    // On the software renderer the rasterised text is kept, so that its baked variant (the same
    // text in its colour) copies it instead of rasterising it again.
    const CachedTexture* cached =
        CachedOrMade(_texts, _key, render, _software ? KeepPicture::Yes : KeepPicture::No);
    if (!cached)
        return std::nullopt;
    return PlacedText{cached, Placed(toScreen, rect, style, cached->width, cached->height)};
}

Rect SdlRenderer::Placed(const Affine2D& toScreen, const Rect& rect, const TextStyle& style,
                         int widthPixels, int heightPixels) {
    const float width = static_cast<float>(widthPixels) / AxisScale(toScreen).x;
    const float height = static_cast<float>(heightPixels) / AxisScale(toScreen).y;
    const int column = static_cast<int>(style.alignment) % 3;
    const int row = static_cast<int>(style.alignment) / 3;
    Rect placed{rect.x, rect.y, width, height};
    placed.x += column == 0 ? 0 : (column == 1 ? (rect.width - width) / 2 : rect.width - width);
    placed.y += row == 0 ? rect.height - height : (row == 1 ? (rect.height - height) / 2 : 0);
    return placed;
}

// A number not rasterised whole, in a font whose digits compose, is drawn digit by digit, each
// a one-digit text put where the font would have put it in the number: no glyph of them
// overlaps another, so the copies give the pixels the whole number's copy would have, and a
// counter's new number rasterises and allocates nothing. Upright and unmirrored only.
bool SdlRenderer::DrawDigits(std::string_view utf8, const Affine2D& toScreen, const Rect& rect,
                             const TextStyle& style) {
    const float scale = AxisScale(toScreen).y;
    if (style.wrap || style.direction != TextDirection::LeftToRight || !IsDigitRun(utf8) ||
        !Upright(toScreen) || toScreen.a <= 0 || toScreen.d >= 0 || scale <= 0)
        return false;
    const int pixels = std::max(1, static_cast<int>(std::lround(style.fontSize * scale)));
    TextKey(_key, utf8, style, pixels, 0);
    if (_texts.Find(_key, _frame))
        return false;
    const DigitRun* digits = _textRaster.Digits(style.font, pixels);
    std::array<int, DigitRun::MAX_DIGITS> offsets{};
    const std::optional<int> width = digits ? digits->LayOut(utf8, offsets) : std::nullopt;
    if (!width)
        return false;
    const Rect placed = Placed(toScreen, rect, style, *width, digits->height);
    const ScreenBox number = ScreenBox::Of(toScreen, placed);
    for (size_t i = 0; i < utf8.size(); ++i) {
        const std::string_view digit = utf8.substr(i, 1);
        TextKey(_key, digit, style, pixels, 0);
        const CachedTexture* cached = CachedOrMade(
            _texts, _key, [&] { return _textRaster.Render(digit, style, pixels, 0); },
            _software ? KeepPicture::Yes : KeepPicture::No);
        if (!cached)
            continue;
        const auto offset = static_cast<float>(offsets[i]);
        const ScreenBox box{{number.dst.x + offset, number.dst.y, static_cast<float>(cached->width),
                             static_cast<float>(cached->height)},
                            0};
        if (_software &&
            DrawBaked(_bakedTexts, _key, box, style.color, [&] { return PictureOf(*cached); }))
            continue;
        const Rect local{placed.x + offset / toScreen.a, placed.y,
                         static_cast<float>(cached->width) / toScreen.a, placed.height};
        Quad(cached->texture.get(), toScreen, local, style.color);
    }
    return true;
}

OwnedSurface SdlRenderer::PictureOf(const CachedTexture& text) {
    return OwnedSurface(text.picture ? SDL_DuplicateSurface(text.picture.get()) : nullptr);
}

void SdlRenderer::DrawText(std::string_view utf8, const Affine2D& toScreen, const Rect& rect,
                           const TextStyle& style) {
    if (DrawDigits(utf8, toScreen, rect, style))
        return;
    const std::optional<PlacedText> text = LaidOutText(utf8, toScreen, rect, style);
    if (!text)
        return;
    if (_software && Upright(toScreen) &&
        DrawBaked(_bakedTexts, _key, ScreenBox::Of(toScreen, text->placed), style.color,
                  [&] { return PictureOf(*text->cached); }))
        return;
    Quad(text->cached->texture.get(), toScreen, text->placed, style.color);
}

void SdlRenderer::PrepareText(std::string_view utf8, const Affine2D& toScreen, const Rect& rect,
                              const TextStyle& style) {
    const std::optional<PlacedText> text = LaidOutText(utf8, toScreen, rect, style);
    if (!text || !_software || !Upright(toScreen) || ToSdl(style.color).a == 0)
        return;
    // The variant DrawText would bake on the text's second frame, baked now.
    const int flip = ScreenBox::Of(toScreen, text->placed).flip;
    BakedKey(_variantKey, _key, ToSdl(style.color), flip);
    CachedTexture* const found = _bakedTexts.Find(_variantKey, _frame);
    CachedTexture& variant = found ? *found : _bakedTexts.Insert(_variantKey, CachedTexture{});
    variant.lastUsed = _frame;
    if (variant.texture || variant.failed ||
        !Bake(variant, PictureOf(*text->cached), style.color, flip))
        return;
    // Its first draw still copies the text in white, tinted, as a text's first draw does, so
    // that a frame looks as it would have without the preparing.
    variant.preparedOnly = true;
    MapOntoTarget(variant, kWhite);
    MapOntoTarget(*text->cached, style.color);
}

Vec2 SdlRenderer::MeasureText(std::string_view utf8, const TextStyle& style) {
    return _textRaster.Measure(utf8, style);
}

Result<std::filesystem::path> SdlRenderer::WritePixels(const std::filesystem::path& file) {
    ClearIfPending();
    SDL_RenderFlush(_renderer);
    return WriteScreenshot(_renderer, OutputWidth(), OutputHeight(), file);
}

Result<std::filesystem::path> SdlRenderer::Screenshot(const std::filesystem::path& file) {
    if (_presentation == Presentation::Surface)
        return WritePixels(file);
    _pendingScreenshot = file;
    return Result<std::filesystem::path>::Ok(file);
}

}  // namespace platform
