#include "root/FrameLoop.h"

#include <SDL.h>

#include <string>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PacedFrames.h"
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

// An event of the type made for waking the loop, from any thread; the input lets it go unread.
// A full queue drops it, but then the wait has events to wake for anyway.
void PushWake(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}
}  // namespace

void RunFrames(platform::Engine& engine, platform::SdlWindow& window, platform::SdlInput& input,
               platform::SceneRenderer& drawing, const std::function<bool()>& stopRequested) {
    if (SDL_Renderer* renderer = SDL_GetRenderer(window.Handle());
        renderer && SDL_RenderSetVSync(renderer, 0) != 0) {
        platform::Log::Warning(std::string("window: presenting keeps waiting for the display (") +
                               SDL_GetError() + "), so input waits for the frame");
    }
    SDL_AddEventWatch(&RedrawWhenExposed, &drawing);
    const Uint32 wakeType = SDL_RegisterEvents(1);
    platform::IdleFrames idle = platform::IdleFrames::Sleep;
    if (wakeType != static_cast<Uint32>(-1)) {
        engine.SetWakeHook([wakeType] { PushWake(wakeType); });
    } else {
        idle = platform::IdleFrames::Tick;
        platform::Log::Warning(std::string("window: no event type left to wake the loop with (") +
                               SDL_GetError() + "), so it runs every frame while idle");
    }
    platform::RunPacedFrames(engine, input, stopRequested, idle);
    engine.SetWakeHook({});
    SDL_DelEventWatch(&RedrawWhenExposed, &drawing);
}
