// The least a start-up of this app can cost, to weigh the app's own against: SDL's video and
// audio, the mixer on its device, the font library with the app's font, a renderer, one frame
// presented. Headless (the default) it draws as the headless app does: the dummy video driver
// and a software renderer on a 540 x 960 surface. With --window it opens a 540 x 960 window on
// the display and presents through an accelerated renderer where there is one, else the
// software one, as the app's window does.
//
//     build/release/bench/gunsim_startup_floor [--window]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct Target {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

Target OpenTarget(bool window) {
    Target target;
    if (window) {
        target.window =
            SDL_CreateWindow("startup floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kWidth, kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (target.window) {
            target.renderer = SDL_CreateRenderer(target.window, -1, SDL_RENDERER_ACCELERATED);
            if (!target.renderer)
                target.renderer = SDL_CreateRenderer(target.window, -1, SDL_RENDERER_SOFTWARE);
        }
        return target;
    }
    target.surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (target.surface)
        target.renderer = SDL_CreateSoftwareRenderer(target.surface);
    return target;
}

void CloseTarget(const Target& target) {
    if (target.renderer)
        SDL_DestroyRenderer(target.renderer);
    if (target.surface)
        SDL_FreeSurface(target.surface);
    if (target.window)
        SDL_DestroyWindow(target.window);
}

}  // namespace

int main(int argc, char** argv) {
    const bool window = argc > 1 && std::strcmp(argv[1], "--window") == 0;
    if (!window)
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
    const Target target = OpenTarget(window);
    if (!font || !target.renderer) {
        std::fprintf(stderr, "startup floor: %s\n", SDL_GetError());
        return 2;
    }
    SDL_SetRenderDrawColor(target.renderer, 20, 20, 26, 255);
    SDL_RenderClear(target.renderer);
    SDL_RenderPresent(target.renderer);
    CloseTarget(target);
    TTF_CloseFont(font);
    Mix_CloseAudio();
    TTF_Quit();
    SDL_Quit();
    return 0;
}
