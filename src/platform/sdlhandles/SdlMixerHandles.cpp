// SDL_mixer's handles apart from the others: the browser build has no SDL_mixer.
#include <SDL_mixer.h>

#include "platform/sdlhandles/SdlHandles.h"

namespace platform {

void SdlFree::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

}  // namespace platform
