#include "platform/sdl/SdlLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

namespace platform {

Result<std::unique_ptr<SdlLibrary>> SdlLibrary::Init(SdlVideo video) {
    using R = Result<std::unique_ptr<SdlLibrary>>;
    const unsigned subsystems = video == SdlVideo::Window ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : 0;
    if (subsystems != 0 && SDL_InitSubSystem(subsystems) != 0)
        return R::Fail(std::string("SDL video: ") + SDL_GetError());
    if (TTF_Init() != 0) {
        if (subsystems != 0)
            SDL_QuitSubSystem(subsystems);
        return R::Fail(std::string("SDL_ttf: ") + TTF_GetError());
    }
    IMG_Init(IMG_INIT_PNG);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    return R::Ok(std::unique_ptr<SdlLibrary>(new SdlLibrary(subsystems)));
}

SdlLibrary::~SdlLibrary() {
    IMG_Quit();
    TTF_Quit();
    if (_subsystems != 0)
        SDL_QuitSubSystem(_subsystems);
}

}  // namespace platform
