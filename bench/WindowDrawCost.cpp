// What drawing a whole frame costs a window's renderer, draw by draw, with nothing of the app:
// the processor time of the whole program (the renderer's own threads included) per frame,
// drawn back to back in a 540 x 960 window through SDL's accelerated renderer, as the app's
// window draws. Under Xvfb that renderer is Mesa's llvmpipe, which shades every pixel on the
// processor, so a frame's cost follows the pixels its draws cover.
//
//     xvfb-run -a build/release/bench/gunsim_window_draw_cost [FRAMES]
#include <SDL.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A picture of the size with every pixel opaque, or with see-through and half-seen pixels as a
// button's picture has.
SDL_Texture* Picture(SDL_Renderer* renderer, int width, int height, bool opaque) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface)
        return nullptr;
    auto* pixels = static_cast<uint32_t*>(surface->pixels);
    for (int i = 0; i < width * height; ++i) {
        const uint32_t alpha = opaque ? 0xFF000000u : (i % 7 != 0 ? 0x80000000u : 0);
        pixels[i] = alpha | ((static_cast<uint32_t>(i) * 2654435761u) & 0xFFFFFFu);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (texture)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

struct Case {
    const char* name;
    std::function<void(int frame)> draw;
};

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 300;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "window draw cost: no video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("window draw cost", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) {
        std::fprintf(stderr, "window draw cost: no accelerated renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* backdrop = Picture(renderer, kWidth, kHeight, true);
    SDL_Texture* button = Picture(renderer, 512, 224, false);
    SDL_Texture* white = Picture(renderer, 1, 1, true);
    SDL_Texture* kept = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888,
                                          SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
    if (!backdrop || !button || !white || !kept) {
        std::fprintf(stderr, "window draw cost: no textures: %s\n", SDL_GetError());
        return 1;
    }
    const SDL_FRect whole{0, 0, kWidth, kHeight};
    const auto shadeAsRectangle = [&] {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, 8, 10, 18, 128);
        SDL_RenderFillRectF(renderer, &whole);
    };
    const auto shadeAsWhitePixel = [&] {
        SDL_SetTextureColorMod(white, 8, 10, 18);
        SDL_SetTextureAlphaMod(white, 128);
        SDL_RenderCopyF(renderer, white, nullptr, &whole);
    };
    // Two buttons pulsing by up to a tenth, as the mode view's do.
    const auto buttons = [&](int frame) {
        const float scale = 1.0f + 0.1f * static_cast<float>(frame % 60) / 60.0f;
        for (const float centreY : {360.0f, 600.0f}) {
            const SDL_FRect box{270 - 227 * scale, centreY - 101 * scale, 454 * scale, 202 * scale};
            SDL_RenderCopyF(renderer, button, nullptr, &box);
        }
    };
    const std::vector<Case> cases = {
        {"clear and present", [](int) {}},
        {"one window-sized picture",
         [&](int) { SDL_RenderCopyF(renderer, backdrop, nullptr, &whole); }},
        {"a window-sized translucent fill, as a rectangle", [&](int) { shadeAsRectangle(); }},
        {"the same, as a tinted white pixel", [&](int) { shadeAsWhitePixel(); }},
        {"the mode view's draws: backdrop, shade, two buttons",
         [&](int frame) {
             SDL_RenderCopyF(renderer, backdrop, nullptr, &whole);
             shadeAsWhitePixel();
             buttons(frame);
         }},
        {"the same, only the buttons' boxes redrawn into a kept picture, copied to the window",
         [&](int frame) {
             SDL_SetRenderTarget(renderer, kept);
             for (const int centreY : {360, 600}) {
                 const SDL_Rect box{270 - 250, centreY - 112, 500, 224};
                 SDL_RenderSetClipRect(renderer, &box);
                 SDL_RenderCopyF(renderer, backdrop, nullptr, &whole);
                 shadeAsWhitePixel();
                 buttons(frame);
             }
             SDL_RenderSetClipRect(renderer, nullptr);
             SDL_SetRenderTarget(renderer, nullptr);
             SDL_RenderCopy(renderer, kept, nullptr, nullptr);
         }},
    };
    std::printf("renderer %s, %d frames a case\n", info.name, frames);
    for (const Case& c : cases) {
        const double start = ProcessorSeconds();
        for (int frame = 0; frame < frames; ++frame) {
            SDL_Event event;
            while (SDL_PollEvent(&event) != 0) {
            }
            SDL_SetRenderDrawColor(renderer, 20, 20, 25, 255);
            SDL_RenderClear(renderer);
            c.draw(frame);
            SDL_RenderPresent(renderer);
        }
        const double perFrame = (ProcessorSeconds() - start) / frames;
        std::printf("%s: %.2f ms a frame, %.2f of a core at 60 frames a second\n", c.name,
                    perFrame * 1000, perFrame * 60);
    }
    SDL_Quit();
    return 0;
}
