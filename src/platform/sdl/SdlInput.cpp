#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/SdlWindow.h"
#include "platform/ui/BackButton.h"
#include "platform/ui/PointerDispatcher.h"

namespace platform {

SdlInput::SdlInput(Engine& engine, SdlWindow& window) : _engine(engine), _window(window) {
    _engine.AddFrameSystem(*this);
    UpdateScreenSize();
}

SdlInput::~SdlInput() {
    _engine.RemoveFrameSystem(*this);
}

// Mouse positions come in window points, which differ from the renderer's pixels on a
// high-density display.
Vec2 SdlInput::ToPixels(int x, int y) const {
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(_window.Handle(), &windowW, &windowH);
    const float sx = static_cast<float>(_window.GetRenderer().OutputWidth()) /
                     static_cast<float>(std::max(windowW, 1));
    const float sy = static_cast<float>(_window.GetRenderer().OutputHeight()) /
                     static_cast<float>(std::max(windowH, 1));
    return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

void SdlInput::UpdateScreenSize() {
    _engine.SetScreenSize(_window.GetRenderer().OutputWidth(),
                          _window.GetRenderer().OutputHeight());
}

void SdlInput::BeforeUpdate(Engine&) {
    PointerDispatcher& pointer = PointerDispatcher::Of(_engine);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                _quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    UpdateScreenSize();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    _fingerDown = true;
                    pointer.Handle(PointerPhase::Down, ToPixels(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && _fingerDown) {
                    _fingerDown = false;
                    pointer.Handle(PointerPhase::Up, ToPixels(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (_fingerDown)
                    pointer.Handle(PointerPhase::Move, ToPixels(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEWHEEL: {
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                pointer.HandleWheel(ToPixels(x, y), flip * event.wheel.preciseY);
                break;
            }
            case SDL_KEYDOWN:
                if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE ||
                                          event.key.keysym.sym == SDLK_BACKSPACE ||
                                          event.key.keysym.sym == SDLK_AC_BACK)) {
                    BackButton::Of(_engine).Press();
                }
                break;
            default:
                break;
        }
    }
}

void SdlInput::HandleUntil(std::chrono::steady_clock::time_point deadline) {
    while (!_quit) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return;
        // Without an event to fill, the wait leaves the event queued for the frame's own reading.
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count())) != 0)
            BeforeUpdate(_engine);
    }
}

}  // namespace platform
