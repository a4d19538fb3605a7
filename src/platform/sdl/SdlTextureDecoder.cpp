#include "platform/sdl/SdlTextureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/base/Log.h"

namespace platform {

std::unique_ptr<Texture> DecodeSpriteTexture(const Sprite& sprite, int width, int height) {
    SDL_Surface* loaded = nullptr;
    if (sprite.file.extension() == ".svg") {
        if (SDL_RWops* rw = SDL_RWFromFile(sprite.file.c_str(), "rb")) {
            loaded = IMG_LoadSizedSVG_RW(rw, width, height);
            SDL_RWclose(rw);
        }
    } else {
        loaded = IMG_Load(sprite.file.c_str());
    }
    SDL_Surface* rgba =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded)
        SDL_FreeSurface(loaded);
    if (!rgba) {
        EngineLog::Error("sprite " + sprite.path + ": cannot be decoded: " + IMG_GetError());
        return nullptr;
    }
    auto texture = std::make_unique<PixelTexture>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(texture->MutablePixels() + static_cast<size_t>(y) * rowBytes,
                    source + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch), rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    texture->MarkChanged();
    return texture;
}

}  // namespace platform
