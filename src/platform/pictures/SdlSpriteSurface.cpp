#include "platform/pictures/SdlSpriteSurface.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/pictures/RasterCache.h"

namespace platform {

namespace {

// A picture grown more than this many times along one side to cover its box is stretched up
// from the one that fits instead, which bounds the memory one rasterisation takes.
constexpr float kMaxCoverFactor = 8;

OwnedSurface Rasterise(SDL_RWops* file, int width, int height) {
    if (SDL_RWseek(file, 0, RW_SEEK_SET) < 0)
        return nullptr;
    return OwnedSurface(IMG_LoadSizedSVG_RW(file, width, height));
}

// Which side the picture that fits the box leaves short, told from the file's own size where that
// is beyond doubt: the short side is more than two pixels short and the growth needed stays well
// inside the limit. None where it is not, and the fitting picture is rasterised to see.
enum class ShortSide { Width, Height };
std::optional<ShortSide> SurelyShort(Vec2 native, int width, int height) {
    constexpr float kMargin = 2;
    constexpr float kSafeGrowth = kMaxCoverFactor * 0.95F;
    if (native.x <= 0 || native.y <= 0)
        return std::nullopt;
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    const float scale = std::min(w / native.x, h / native.y);
    const float fitWidth = native.x * scale, fitHeight = native.y * scale;
    if (h - fitHeight > kMargin && h / fitHeight < kSafeGrowth)
        return ShortSide::Height;
    if (w - fitWidth > kMargin && w / fitWidth < kSafeGrowth)
        return ShortSide::Width;
    return std::nullopt;
}

// SDL_image keeps an SVG's aspect ratio, so the picture that fits the box fills it along one side
// only. Rasterised again to fill the other side as well, it covers the box and is then only ever
// shrunk along one axis, which keeps its edges sharp. Where the file's size says which side falls
// short, the fitting picture, which would only be thrown away, is not rasterised at all: for a
// full-screen background that was half of the first frame's drawing.
OwnedSurface Covering(SDL_RWops* file, int width, int height, Vec2 native) {
    if (const auto side = SurelyShort(native, width, height)) {
        OwnedSurface cover =
            *side == ShortSide::Height ? Rasterise(file, 0, height) : Rasterise(file, width, 0);
        if (cover)
            return cover;
    }
    OwnedSurface fit = Rasterise(file, width, height);
    if (!fit || (fit->w >= width && fit->h >= height))
        return fit;
    const float growWidth = static_cast<float>(width) / static_cast<float>(std::max(fit->w, 1));
    const float growHeight = static_cast<float>(height) / static_cast<float>(std::max(fit->h, 1));
    if (std::max(growWidth, growHeight) > kMaxCoverFactor)
        return fit;
    OwnedSurface cover =
        growWidth >= growHeight ? Rasterise(file, width, 0) : Rasterise(file, 0, height);
    return cover ? std::move(cover) : std::move(fit);
}

OwnedSurface Stretched(OwnedSurface picture, int width, int height) {
    if (!picture || (picture->w == width && picture->h == height))
        return picture;
    OwnedSurface exact(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, picture->format->format));
    if (!exact || SDL_SoftStretchLinear(picture.get(), nullptr, exact.get(), nullptr) != 0)
        return nullptr;
    return exact;
}

}  // namespace

OwnedSurface LoadSpriteSurface(const Sprite& sprite, int width, int height,
                               const RasterCache* cache) {
    if (sprite.file.extension() != ".svg")
        return OwnedSurface(IMG_Load(sprite.file.c_str()));
    // Read whole: the cache's digest and the rasteriser both read it.
    const std::vector<uint8_t> content = SpriteFileBytes(sprite.file);
    if (content.empty())
        return nullptr;
    const OwnedStream file(SDL_RWFromConstMem(content.data(), static_cast<int>(content.size())));
    if (!file)
        return nullptr;
    if (width < 1 || height < 1)
        return OwnedSurface(IMG_LoadSizedSVG_RW(file.get(), width, height));
    const bool useCache = cache && RasterCache::WorthKeeping(width, height);
    if (useCache)
        if (OwnedSurface found = cache->Find(sprite.file, content, width, height))
            return found;
    OwnedSurface made =
        Stretched(Covering(file.get(), width, height, sprite.nativeSize), width, height);
    if (made && useCache)
        cache->Keep(sprite.file, content, *made);
    return made;
}

bool RasterisedAtFullHeight(Vec2 native, int width, int height) {
    return SurelyShort(native, width, height) == ShortSide::Height;
}

std::vector<uint8_t> SpriteFileBytes(const std::filesystem::path& path) {
    const OwnedStream file(SDL_RWFromFile(path.c_str(), "rb"));
    const Sint64 size = file ? SDL_RWsize(file.get()) : -1;
    if (size < 0)
        return {};
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (SDL_RWread(file.get(), bytes.data(), 1, bytes.size()) != bytes.size())
        return {};
    return bytes;
}

}  // namespace platform
