#pragma once

#include <memory>
#include <string>

#include "platform/base/Result.h"
#include "platform/sdl/SdlRenderer.h"

struct SDL_Window;

namespace platform {

// A resizable portrait window with the accelerated renderer and vsync (the software renderer
// when no accelerated one is available). Needs an SdlLibrary with video.
class SdlWindow {
public:
    static Result<std::unique_ptr<SdlWindow>> Create(const std::string& title, int width,
                                                     int height, Resources& resources);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SdlRenderer& GetRenderer() { return *_renderer; }
    SDL_Window* Handle() const { return _window; }
    // Whether presenting waits for the display, which paces the frame loop by itself.
    bool HasVsync() const { return _vsync; }

private:
    SdlWindow() = default;

    SDL_Window* _window = nullptr;
    struct SDL_Renderer* _sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> _renderer;
    bool _vsync = false;
};

}  // namespace platform
