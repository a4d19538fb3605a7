#include "platform/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include <string>

#include "platform/base/Log.h"

namespace platform {

bool SdlUrlOpener::OpenURL(std::string_view url) {
    const std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0) {
        EngineLog::Error("open URL " + address + ": " + SDL_GetError());
        return false;
    }
    EngineLog::Write("open URL " + address);
    return true;
}

}  // namespace platform
