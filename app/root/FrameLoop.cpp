#include "root/FrameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"

void RunFrames(platform::Engine& engine, platform::SdlWindow& window, platform::SdlInput& input) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::microseconds(16667);
    if (SDL_Renderer* renderer = SDL_GetRenderer(window.Handle());
        renderer && SDL_RenderSetVSync(renderer, 0) != 0) {
        platform::Log::Warning(std::string("window: presenting keeps waiting for the display (") +
                               SDL_GetError() + "), so input waits for the frame");
    }
    auto due = Clock::now();
    while (!input.QuitRequested()) {
        engine.Tick(0);
        // A late frame moves the beat instead of running the missed frames back to back.
        due = std::max(due + kFrame, Clock::now());
        input.HandleUntil(due);
    }
}
