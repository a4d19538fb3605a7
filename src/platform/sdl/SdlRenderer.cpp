#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"

namespace platform {

namespace {

constexpr uint64_t kTextMaxAge = 120;
constexpr uint64_t kSpriteMaxAge = 600;

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255));
}

SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// Screen pixels per local unit along each axis of the map.
Vec2 AxisScale(const Affine2D& m) {
    return {std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
}

// Rasterised sizes go up in steps, so a picture that grows in an animation is not rasterised
// again every frame.
int Quantise(float pixels) {
    const int wanted = std::max(1, static_cast<int>(std::ceil(pixels)));
    const int step = wanted <= 64 ? 8 : (wanted <= 512 ? 32 : 128);
    return std::min(4096, (wanted + step - 1) / step * step);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Resources& resources, Presentation presentation)
    : _renderer(renderer), _resources(resources), _presentation(presentation) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    for (auto& [key, cached] : _sprites)
        SDL_DestroyTexture(cached.texture);
    for (auto& [key, cached] : _texts)
        SDL_DestroyTexture(cached.texture);
    for (auto& [key, cached] : _textures)
        SDL_DestroyTexture(cached.texture);
    for (auto& [key, font] : _fonts)
        TTF_CloseFont(font);
}

int SdlRenderer::OutputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int SdlRenderer::OutputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

void SdlRenderer::BeginFrame(Color clear) {
    const SDL_Color c = ToSdl(clear);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, 255);
    SDL_RenderClear(_renderer);
}

void SdlRenderer::SetClipRect(const std::optional<Rect>& screen) {
    if (!screen) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const int left = static_cast<int>(std::lround(screen->x));
    const int top = static_cast<int>(std::lround(screen->y));
    const int right = static_cast<int>(std::lround(screen->x + screen->width));
    const int bottom = static_cast<int>(std::lround(screen->y + screen->height));
    const SDL_Rect clip{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    SDL_RenderSetClipRect(_renderer, &clip);
}

void SdlRenderer::EndFrame() {
    if (!_pendingScreenshot.empty()) {
        auto written = WritePixels(_pendingScreenshot);
        if (!written)
            EngineLog::Error(written.Error());
        _pendingScreenshot.clear();
    }
    SDL_RenderPresent(_renderer);
    ++_frame;
    Evict(_texts, kTextMaxAge);
    Evict(_sprites, kSpriteMaxAge);
    std::erase_if(_textures, [this](auto& entry) {
        if (_frame - entry.second.lastUsed <= kSpriteMaxAge)
            return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

void SdlRenderer::Evict(std::unordered_map<std::string, CachedTexture>& cache, uint64_t maxAge) {
    std::erase_if(cache, [&](auto& entry) {
        if (_frame - entry.second.lastUsed <= maxAge)
            return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

void SdlRenderer::Quad(SDL_Texture* texture, const Affine2D& toScreen, const Rect& rect,
                       Color color) {
    const SDL_Color c = ToSdl(color);
    if (c.a == 0)
        return;
    const Vec2 tl = toScreen.Apply({rect.x, rect.y + rect.height});
    const Vec2 tr = toScreen.Apply({rect.x + rect.width, rect.y + rect.height});
    const Vec2 br = toScreen.Apply({rect.x + rect.width, rect.y});
    const Vec2 bl = toScreen.Apply({rect.x, rect.y});
    // Upright quads take the renderer's rectangle paths, which the software renderer fills
    // several times faster than triangles.
    if (std::abs(toScreen.b) < 1e-4f && std::abs(toScreen.c) < 1e-4f) {
        const SDL_FRect dst{std::min(tl.x, br.x), std::min(tl.y, br.y), std::abs(br.x - tl.x),
                            std::abs(br.y - tl.y)};
        if (!texture) {
            // An opaque fill needs no blending, which is most of a software fill's cost.
            SDL_SetRenderDrawBlendMode(_renderer,
                                       c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(_renderer, &dst);
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
            return;
        }
        const int flip =
            (tr.x < tl.x ? SDL_FLIP_HORIZONTAL : 0) | (bl.y < tl.y ? SDL_FLIP_VERTICAL : 0);
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopyExF(_renderer, texture, nullptr, &dst, 0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        return;
    }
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

void SdlRenderer::FillRect(const Affine2D& toScreen, const Rect& rect, Color color) {
    Quad(nullptr, toScreen, rect, color);
}

const SdlRenderer::CachedTexture* SdlRenderer::SpriteTexture(const Sprite& sprite, int width,
                                                             int height) {
    const bool svg = sprite.file.extension() == ".svg";
    _key = sprite.file.string();
    if (svg) {
        _key += '@';
        _key += std::to_string(width);
        _key += 'x';
        _key += std::to_string(height);
    }
    if (auto it = _sprites.find(_key); it != _sprites.end()) {
        it->second.lastUsed = _frame;
        return &it->second;
    }
    SDL_Surface* surface = nullptr;
    if (svg) {
        if (SDL_RWops* rw = SDL_RWFromFile(sprite.file.c_str(), "rb")) {
            surface = IMG_LoadSizedSVG_RW(rw, width, height);
            SDL_RWclose(rw);
        }
    } else {
        surface = IMG_Load(sprite.file.c_str());
    }
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(_renderer, surface) : nullptr;
    if (!texture) {
        if (_reported.insert(sprite.path).second) {
            EngineLog::Error("sprite " + sprite.path + ": cannot be drawn: " + IMG_GetError());
        }
        if (surface)
            SDL_FreeSurface(surface);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    CachedTexture cached{texture, surface->w, surface->h, 0, _frame};
    SDL_FreeSurface(surface);
    return &_sprites.emplace(_key, cached).first->second;
}

void SdlRenderer::DrawSprite(const Sprite& sprite, const Affine2D& toScreen, const Rect& rect,
                             Color tint) {
    const Vec2 scale = AxisScale(toScreen);
    const int width = Quantise(std::abs(rect.width) * scale.x);
    const int height = Quantise(std::abs(rect.height) * scale.y);
    if (const CachedTexture* cached = SpriteTexture(sprite, width, height))
        Quad(cached->texture, toScreen, rect, tint);
}

void SdlRenderer::DrawTexture(const Texture& texture, const Affine2D& toScreen, const Rect& rect,
                              Color tint) {
    const uint8_t* pixels = texture.Pixels();
    if (!pixels || texture.Width() <= 0 || texture.Height() <= 0)
        return;
    CachedTexture& cached = _textures[texture.Id()];
    if (cached.texture && (cached.width != texture.Width() || cached.height != texture.Height())) {
        SDL_DestroyTexture(cached.texture);
        cached = {};
    }
    if (!cached.texture) {
        cached.texture =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                              texture.Width(), texture.Height());
        if (!cached.texture) {
            _textures.erase(texture.Id());
            return;
        }
        SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
        cached.width = texture.Width();
        cached.height = texture.Height();
    }
    if (cached.version != texture.Version()) {
        SDL_UpdateTexture(cached.texture, nullptr, pixels, texture.Width() * 4);
        cached.version = texture.Version();
    }
    cached.lastUsed = _frame;
    Quad(cached.texture, toScreen, rect, tint);
}

TTF_Font* SdlRenderer::Font(std::string_view path, int pixels, TextDirection direction) {
    _key.assign(path);
    _key += '@';
    _key += std::to_string(pixels);
    _key += direction == TextDirection::RightToLeft ? "r" : "l";
    if (auto it = _fonts.find(_key); it != _fonts.end())
        return it->second;
    auto file = _resources.FindFile(path, {".ttf", ".otf"});
    TTF_Font* font = file ? TTF_OpenFont(file.Value().c_str(), pixels) : nullptr;
    if (!font) {
        if (_reported.insert(std::string(path)).second) {
            EngineLog::Error("font " + std::string(path) + ": cannot be opened: " +
                             (file ? std::string(TTF_GetError()) : file.Error()));
        }
        return nullptr;
    }
    if (direction == TextDirection::RightToLeft) {
        TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
        TTF_SetFontScriptName(font, "Arab");
    }
    _fonts.emplace(_key, font);
    return font;
}

const SdlRenderer::CachedTexture* SdlRenderer::TextTexture(std::string_view utf8,
                                                           const TextStyle& style, int pixels,
                                                           int wrapWidth) {
    TTF_Font* font = Font(style.font, pixels, style.direction);
    if (!font)
        return nullptr;
    const int column = static_cast<int>(style.alignment) % 3;
    _key.assign(style.font);
    _key += '@' + std::to_string(pixels) + '/' + std::to_string(wrapWidth) + '/' +
            std::to_string(column) + (style.direction == TextDirection::RightToLeft ? "r" : "l") +
            '|';
    _key += utf8;
    if (auto it = _texts.find(_key); it != _texts.end()) {
        it->second.lastUsed = _frame;
        return &it->second;
    }
    TTF_SetFontWrappedAlign(font, column == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                  : column == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                : TTF_WRAPPED_ALIGN_RIGHT);
    const std::string text(utf8);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
        font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapWidth));
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(_renderer, surface) : nullptr;
    if (!texture) {
        if (surface)
            SDL_FreeSurface(surface);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    CachedTexture cached{texture, surface->w, surface->h, 0, _frame};
    SDL_FreeSurface(surface);
    return &_texts.emplace(_key, cached).first->second;
}

void SdlRenderer::DrawText(std::string_view utf8, const Affine2D& toScreen, const Rect& rect,
                           const TextStyle& style) {
    const float scale = AxisScale(toScreen).y;
    if (utf8.empty() || scale <= 0)
        return;
    const int pixels = std::max(1, static_cast<int>(std::lround(style.fontSize * scale)));
    const int wrapWidth =
        style.wrap ? std::max(1, static_cast<int>(std::floor(rect.width * AxisScale(toScreen).x)))
                   : 0;
    const CachedTexture* cached = TextTexture(utf8, style, pixels, wrapWidth);
    if (!cached)
        return;
    const float width = static_cast<float>(cached->width) / AxisScale(toScreen).x;
    const float height = static_cast<float>(cached->height) / scale;
    const int column = static_cast<int>(style.alignment) % 3;
    const int row = static_cast<int>(style.alignment) / 3;
    Rect placed{rect.x, rect.y, width, height};
    placed.x += column == 0 ? 0 : (column == 1 ? (rect.width - width) / 2 : rect.width - width);
    placed.y += row == 0 ? rect.height - height : (row == 1 ? (rect.height - height) / 2 : 0);
    Quad(cached->texture, toScreen, placed, style.color);
}

Vec2 SdlRenderer::MeasureText(std::string_view utf8, const TextStyle& style) {
    // Measured at the reference size: one reference pixel a pixel.
    TTF_Font* font = Font(style.font, std::max(1, static_cast<int>(std::lround(style.fontSize))),
                          style.direction);
    if (!font)
        return {};
    int w = 0, h = 0;
    const std::string text(utf8);
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Result<std::filesystem::path> SdlRenderer::WritePixels(const std::filesystem::path& file) {
    using R = Result<std::filesystem::path>;
    SDL_RenderFlush(_renderer);
    const int w = OutputWidth(), h = OutputHeight();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return R::Fail("screenshot " + file.string() + ": " + SDL_GetError());
    std::string why;
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                             surface->pitch) != 0) {
        why = SDL_GetError();
    } else {
        std::error_code ec;
        if (file.has_parent_path())
            std::filesystem::create_directories(file.parent_path(), ec);
        if (IMG_SavePNG(surface, file.c_str()) != 0)
            why = IMG_GetError();
    }
    SDL_FreeSurface(surface);
    if (!why.empty())
        return R::Fail("screenshot " + file.string() + ": " + why);
    return R::Ok(file);
}

Result<std::filesystem::path> SdlRenderer::Screenshot(const std::filesystem::path& file) {
    if (_presentation == Presentation::Surface)
        return WritePixels(file);
    _pendingScreenshot = file;
    return Result<std::filesystem::path>::Ok(file);
}

}  // namespace platform
