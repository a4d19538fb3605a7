#include "platform/sdlhandles/SdlHandles.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace platform {

// unique_ptr calls the deleter only for a handle that is not null.
void SdlFree::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}
void SdlFree::operator()(SDL_RWops* stream) const {
    SDL_RWclose(stream);
}
void SdlFree::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}
void SdlFree::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}
void SdlFree::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}
void SdlFree::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

}  // namespace platform
