#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/pictures/RasterCache.h"
#include "platform/render/Renderer.h"
#include "platform/sdl/SdlTextRaster.h"
#include "platform/sdl/SdlTextureCache.h"
#include "platform/sdlhandles/SdlHandles.h"

struct SDL_Color;
struct SDL_Rect;

namespace platform {

class PicturesMadeAhead;
class Resources;

// The drawing code shared by the window and the headless surface: every picture is a textured
// quad through SDL_RenderGeometry, so any rotation, flip or scale of the transform draws as it
// should. Rendered texts, rasterised sprites and uploaded textures are cached and dropped after
// a while unused.
//
// SDL's software renderer copies a texture fast only when the copy is unscaled and unmodulated,
// and fills pixel by pixel, blending through a generic path on most formats. So on it, a picture
// drawn the same way on two frames in a row is rasterised once more at exactly its drawn size,
// flip and tint, and fills go straight to the pixels of the target surface when it is given.
class SdlRenderer final : public Renderer {
public:
    enum class Presentation { Window, Surface };

    // The target is the surface a software renderer draws on, when the caller owns one.
    SdlRenderer(SDL_Renderer* renderer, Resources& resources, Presentation presentation,
                SDL_Surface* target = nullptr);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    int OutputWidth() const override;
    int OutputHeight() const override;
    void BeginFrame(Color clear) override;
    void EndFrame() override;
    void FillRect(const Affine2D& toScreen, const Rect& rect, Color color) override;
    void DrawSprite(const Sprite& sprite, const Affine2D& toScreen, const Rect& rect,
                    Color tint) override;
    // On the software renderer drawing on its own surface, each step's turned copy is made
    // from the upright picture the first time it is drawn.
    void DrawSpinningSprite(const Sprite& sprite, const Affine2D& toScreen, const Rect& rect,
                            Color tint, int steps) override;
    void DrawTexture(const Texture& texture, const Affine2D& toScreen, const Rect& rect,
                     Color tint) override;
    void DrawText(std::string_view utf8, const Affine2D& toScreen, const Rect& rect,
                  const TextStyle& style) override;
    // On the software renderer the text is also baked in its colour, as its drawing would on
    // its second frame.
    void PrepareText(std::string_view utf8, const Affine2D& toScreen, const Rect& rect,
                     const TextStyle& style) override;
    Vec2 MeasureText(std::string_view utf8, const TextStyle& style) override;
    void SetClipRect(const std::optional<Rect>& screen) override;
    // From a surface at once; from a window the frame is read at the end of the next frame,
    // before it is presented.
    Result<std::filesystem::path> Screenshot(const std::filesystem::path& file) override;

    size_t CachedTextCount() const { return _texts.Size(); }
    // From now on, large rasterised SVGs are kept in the folder between runs, and taken from it.
    void KeepLargePicturesIn(std::filesystem::path folder);
    // Pictures rasterised ahead for the first frames, taken where a frame asks for one of them at
    // its size (a frame draws without one still being made, when they are made a step at a time);
    // dropped at the end of the first frame after which all of them are finished.
    void UsePrefetched(std::unique_ptr<PicturesMadeAhead> prefetch);

private:
    struct ScreenBox;
    // A text rasterised in white, and the rectangle it is drawn in (its size, aligned in the
    // text's rectangle as the style says).
    struct PlacedText {
        const CachedTexture* cached = nullptr;
        Rect placed;
    };
    enum class KeepPicture { No, Yes };

    void Quad(SDL_Texture* texture, const Affine2D& toScreen, const Rect& rect, Color color);
    void ClearIfPending();
    std::optional<CachedTexture> Upload(OwnedSurface surface, KeepPicture keep);
    void DirectFill(SDL_Rect pixels, SDL_Color color);
    void DirectQuad(const SDL_Surface& picture, const Affine2D& toScreen, const Rect& rect,
                    Color tint);
    bool Covers(const SDL_Rect& pixels) const;
    bool ClipToTarget(SDL_Rect& pixels) const;
    // The clip of the renderer as it stands (x, y, width, height in pixels), for the fills that
    // bypass it.
    std::optional<std::array<int, 4>> _clip;
    // The texture cached under the key, made from the surface `make` gives when there is none.
    template <class MakeSurface>
    const CachedTexture* CachedOrMade(SdlTextureCache& cache, const std::string& key,
                                      MakeSurface make, KeepPicture keep);
    bool DrawBakedSprite(const Sprite& sprite, const Affine2D& toScreen, const Rect& rect,
                         Color tint);
    // Copies the variant of what the key names with the box's flip and the tint, baked from the
    // surface `make` gives; false when it is not worth baking yet or cannot be made.
    template <class MakeSurface>
    bool DrawBaked(SdlTextureCache& cache, std::string_view picture, const ScreenBox& box,
                   Color tint, MakeSurface make);
    bool Bake(CachedTexture& variant, OwnedSurface source, Color tint, int flip);
    void CopyBaked(const CachedTexture& variant, const ScreenBox& box);
    void MapOntoTarget(const CachedTexture& cached, Color tint);
    // The text as DrawText places it, rasterised when it is not cached; its key left in _key.
    std::optional<PlacedText> LaidOutText(std::string_view utf8, const Affine2D& toScreen,
                                          const Rect& rect, const TextStyle& style);
    // Where a text of that size in pixels lies in its rectangle, aligned as the style says.
    static Rect Placed(const Affine2D& toScreen, const Rect& rect, const TextStyle& style,
                       int widthPixels, int heightPixels);
    bool DrawDigits(std::string_view utf8, const Affine2D& toScreen, const Rect& rect,
                    const TextStyle& style);
    // A copy of the rasterised text to bake a variant from; null when none was kept.
    static OwnedSurface PictureOf(const CachedTexture& text);
    // A picture made ahead a step at a time that is not made yet; the frame goes on without it.
    bool StillBeingMade(const Sprite& sprite, int width, int height) const;
    const CachedTexture* SpriteTexture(const Sprite& sprite, int width, int height);
    // The sprite's picture at this size: the one made ahead, or else made now.
    OwnedSurface LoadPicture(const Sprite& sprite, int width, int height);
    Result<std::filesystem::path> WritePixels(const std::filesystem::path& file);

    SDL_Renderer* _renderer;
    const Presentation _presentation;
    SdlTextRaster _textRaster;
    SDL_Surface* const _target;
    // Scaled, flipped and colour-modulated copies are slow on this renderer.
    bool _software = false;
    // The format baked textures take: the target's, so copies need no conversion.
    uint32_t _textureFormat;
    // On the software renderer the clear waits for the first draw, which may cover it.
    bool _clearPending = false;
    Color _clear;
    uint64_t _frame = 0;
    std::filesystem::path _pendingScreenshot;
    std::unique_ptr<RasterCache> _rasterCache;
    std::unique_ptr<PicturesMadeAhead> _prefetch;
    // Tinted to draw fills where the renderer has a GPU; null on the software renderer.
    OwnedTexture _white;
    SdlTextureCache::SpareEntries _spareEntries;
    SdlTextureCache _sprites{_spareEntries};
    SdlTextureCache _texts{_spareEntries};
    SdlTextureCache _bakedSprites{_spareEntries};
    SdlTextureCache _bakedTexts{_spareEntries};
    SdlTextureCache _turnedSprites{_spareEntries};
    std::unordered_map<uint64_t, CachedTexture> _textures;
    std::unordered_set<std::string> _reported;
    // Buffers reused by every draw: the key of a picture and of its baked variant.
    std::string _key;
    std::string _variantKey;
};

}  // namespace platform
