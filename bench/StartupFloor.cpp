// The least a start-up of this app can cost, to weigh the app's own against: SDL's video (the
// dummy driver, as headless) and audio, the mixer on its device, the font library with the app's
// font, a software renderer on a 540 x 960 surface, one frame presented.
//
//     build/release/bench/gunsim_startup_floor
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

int main() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "startup floor: %s\n", SDL_GetError());
        return 2;
    }
    IMG_Init(IMG_INIT_PNG);
    if (Mix_OpenAudioDevice(48000, MIX_DEFAULT_FORMAT, 2, 256, nullptr, 0) != 0) {
        std::fprintf(stderr, "startup floor: %s\n", Mix_GetError());
        return 2;
    }
    TTF_Font* font = TTF_OpenFont(GUNSIM_FONT, 40);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!font || !renderer) {
        std::fprintf(stderr, "startup floor: %s\n", SDL_GetError());
        return 2;
    }
    SDL_SetRenderDrawColor(renderer, 20, 20, 26, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_CloseFont(font);
    Mix_CloseAudio();
    TTF_Quit();
    SDL_Quit();
    return 0;
}
