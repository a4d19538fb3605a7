#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include "platform/base/Log.h"

namespace platform {

Result<std::unique_ptr<SdlWindow>> SdlWindow::Create(const std::string& title, int width,
                                                     int height, Resources& resources) {
    using R = Result<std::unique_ptr<SdlWindow>>;
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    window->_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, width, height,
                                           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window->_window)
        return R::Fail(std::string("window: ") + SDL_GetError());
    window->_sdlRenderer.reset(SDL_CreateRenderer(
        window->_window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!window->_sdlRenderer) {
        EngineLog::Write(std::string("no accelerated renderer (") + SDL_GetError() +
                         "), drawing in software");
        window->_sdlRenderer.reset(
            SDL_CreateRenderer(window->_window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!window->_sdlRenderer)
        return R::Fail(std::string("renderer: ") + SDL_GetError());
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(window->_sdlRenderer.get(), &info) == 0)
        window->_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    window->_renderer = std::make_unique<SdlRenderer>(window->_sdlRenderer.get(), resources,
                                                      SdlRenderer::Presentation::Window);
    return R::Ok(std::move(window));
}

}  // namespace platform
