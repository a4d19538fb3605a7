#include "platform/sdl/SdlSpriteSurface.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/assets/Sprite.h"

namespace platform {

OwnedSurface LoadSpriteSurface(const Sprite& sprite, int width, int height) {
    if (sprite.file.extension() != ".svg")
        return OwnedSurface(IMG_Load(sprite.file.c_str()));
    const OwnedStream file(SDL_RWFromFile(sprite.file.c_str(), "rb"));
    return OwnedSurface(file ? IMG_LoadSizedSVG_RW(file.get(), width, height) : nullptr);
}

}  // namespace platform
