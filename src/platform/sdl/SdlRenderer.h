#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/render/Renderer.h"

struct SDL_Color;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct _TTF_Font;

namespace platform {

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
    void DrawTexture(const Texture& texture, const Affine2D& toScreen, const Rect& rect,
                     Color tint) override;
    void DrawText(std::string_view utf8, const Affine2D& toScreen, const Rect& rect,
                  const TextStyle& style) override;
    Vec2 MeasureText(std::string_view utf8, const TextStyle& style) override;
    void SetClipRect(const std::optional<Rect>& screen) override;
    // From a surface at once; from a window the frame is read at the end of the next frame,
    // before it is presented.
    Result<std::filesystem::path> Screenshot(const std::filesystem::path& file) override;

    size_t CachedTextCount() const { return _texts.size(); }

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        uint64_t version = 0;
        uint64_t lastUsed = 0;
        // For a baked variant: the first frame of the unbroken run of frames that asked for it,
        // and whether making it failed.
        uint64_t wantedSince = 0;
        bool failed = false;
    };
    struct ScreenBox;

    void Quad(SDL_Texture* texture, const Affine2D& toScreen, const Rect& rect, Color color);
    void ClearIfPending();
    std::optional<CachedTexture> Upload(SDL_Surface* surface);
    void DirectFill(SDL_Rect pixels, SDL_Color color);
    // The clip of the renderer as it stands (x, y, width, height in pixels), for the fills that
    // bypass it.
    std::optional<std::array<int, 4>> _clip;
    bool DrawBakedSprite(const Sprite& sprite, const Affine2D& toScreen, const Rect& rect,
                         Color tint);
    bool DrawBakedText(std::string_view utf8, const TextStyle& style, int pixels, int wrapWidth,
                       const Affine2D& toScreen, const Rect& placed);
    CachedTexture* Variant(std::unordered_map<std::string, CachedTexture>& cache);
    bool Bake(CachedTexture& variant, SDL_Surface* source, Color tint, int flip);
    void CopyBaked(const CachedTexture& variant, const ScreenBox& box);
    _TTF_Font* Font(std::string_view path, int pixels, TextDirection direction);
    const CachedTexture* SpriteTexture(const Sprite& sprite, int width, int height);
    const CachedTexture* TextTexture(std::string_view utf8, const TextStyle& style, int pixels,
                                     int wrapWidth);
    Result<std::filesystem::path> WritePixels(const std::filesystem::path& file);
    void Evict(std::unordered_map<std::string, CachedTexture>& cache, uint64_t maxAge);

    SDL_Renderer* _renderer;
    Resources& _resources;
    const Presentation _presentation;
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
    std::unordered_map<std::string, _TTF_Font*> _fonts;
    std::unordered_map<std::string, CachedTexture> _sprites;
    std::unordered_map<std::string, CachedTexture> _texts;
    std::unordered_map<std::string, CachedTexture> _bakedSprites;
    std::unordered_map<std::string, CachedTexture> _bakedTexts;
    std::unordered_map<uint64_t, CachedTexture> _textures;
    std::unordered_set<std::string> _reported;
    std::string _key;
};

}  // namespace platform
