#pragma once

#include <memory>
#include <string>

#include "platform/base/Result.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlRenderer.h"

namespace platform {

// A resizable portrait window with the accelerated renderer and vsync (the software renderer
// when no accelerated one is available). Needs an SdlLibrary with video.
class SdlWindow {
public:
    static Result<std::unique_ptr<SdlWindow>> Create(const std::string& title, int width,
                                                     int height, Resources& resources);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SdlRenderer& GetRenderer() { return *_renderer; }
    SDL_Window* Handle() const { return _window.get(); }
    // Whether presenting waits for the display, which paces the frame loop by itself.
    bool HasVsync() const { return _vsync; }

private:
    SdlWindow() = default;

    // Destroyed in the reverse order: the drawing code, then SDL's renderer, then the window.
    OwnedWindow _window;
    OwnedRenderer _sdlRenderer;
    std::unique_ptr<SdlRenderer> _renderer;
    bool _vsync = false;
};

}  // namespace platform
