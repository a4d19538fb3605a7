#include "platform/sdl/SdlHeadless.h"

#include <SDL.h>

#include <cstddef>

#include "platform/base/Math.h"

namespace platform {

Result<std::unique_ptr<SdlHeadless>> SdlHeadless::Create(int width, int height,
                                                         Resources& resources) {
    using R = Result<std::unique_ptr<SdlHeadless>>;
    std::unique_ptr<SdlHeadless> headless(new SdlHeadless());
    headless->_surface.reset(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!headless->_surface)
        return R::Fail(std::string("surface: ") + SDL_GetError());
    headless->_sdlRenderer.reset(SDL_CreateSoftwareRenderer(headless->_surface.get()));
    if (!headless->_sdlRenderer)
        return R::Fail(std::string("software renderer: ") + SDL_GetError());
    headless->_renderer =
        std::make_unique<SdlRenderer>(headless->_sdlRenderer.get(), resources,
                                      SdlRenderer::Presentation::Surface, headless->_surface.get());
    return R::Ok(std::move(headless));
}

Color SdlHeadless::PixelAt(int x, int y) {
    SDL_RenderFlush(_sdlRenderer.get());
    if (x < 0 || y < 0 || x >= _surface->w || y >= _surface->h)
        return {0, 0, 0, 0};
    const auto* row =
        static_cast<const Uint8*>(_surface->pixels) + static_cast<ptrdiff_t>(y) * _surface->pitch;
    const Uint8* p = row + static_cast<ptrdiff_t>(x) * 4;
    return {ChannelValue(p[0]), ChannelValue(p[1]), ChannelValue(p[2]), ChannelValue(p[3])};
}

}  // namespace platform
