#include "root/FrameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"

namespace {
// Runs as SDL queues each event, on the thread that pumps them: the main one.
int RedrawWhenExposed(void* drawing, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_EXPOSED)
        static_cast<platform::SceneRenderer*>(drawing)->Invalidate();
    return 0;
}
}  // namespace

void RunFrames(platform::Engine& engine, platform::SdlWindow& window, platform::SdlInput& input,
               platform::SceneRenderer& drawing, const std::function<bool()>& stopRequested) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::microseconds(16667);
    if (SDL_Renderer* renderer = SDL_GetRenderer(window.Handle());
        renderer && SDL_RenderSetVSync(renderer, 0) != 0) {
        platform::Log::Warning(std::string("window: presenting keeps waiting for the display (") +
                               SDL_GetError() + "), so input waits for the frame");
    }
    SDL_AddEventWatch(&RedrawWhenExposed, &drawing);
    auto due = Clock::now();
    while (!input.QuitRequested() && !stopRequested()) {
        engine.Tick(0);
        // A late frame moves the beat instead of running the missed frames back to back.
        due = std::max(due + kFrame, Clock::now());
        input.HandleUntil(due);
    }
    SDL_DelEventWatch(&RedrawWhenExposed, &drawing);
}
