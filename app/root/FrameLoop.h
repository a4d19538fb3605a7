#pragma once

#include <functional>

namespace platform {
class Engine;
class SceneRenderer;
class SdlInput;
class SdlWindow;
}  // namespace platform

// The window's frames on real time until it is closed or a stop is requested, about 60 a second.
// Between frames the loop waits for input until the next frame is due and handles each event as it
// arrives, so a press acts (and a shot sounds) at once instead of with the next frame; presenting
// does not wait for the display, since that wait would hold the events back. A frame reaches the
// window only when it changed, or when the window lost its picture. When the engine has nothing
// to do before the next frame, the loop sleeps until an event, a wake-up from another thread
// (work queued for the main thread, a stop request) or the engine's first timed wait.
void RunFrames(platform::Engine& engine, platform::SdlWindow& window, platform::SdlInput& input,
               platform::SceneRenderer& drawing, const std::function<bool()>& stopRequested);
