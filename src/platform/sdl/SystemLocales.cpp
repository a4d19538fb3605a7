#include "platform/sdl/SystemLocales.h"

#include <SDL_locale.h>
#include <SDL_stdinc.h>

#include <cstdlib>

namespace platform {

std::vector<std::string> SystemLocales() {
    std::vector<std::string> locales;
    if (SDL_Locale* preferred = SDL_GetPreferredLocales()) {
        for (const SDL_Locale* l = preferred; l->language; ++l)
            locales.emplace_back(l->language);
        SDL_free(preferred);
    }
    for (const char* name : {"LC_ALL", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value)
            locales.emplace_back(value);
    }
    return locales;
}

}  // namespace platform
