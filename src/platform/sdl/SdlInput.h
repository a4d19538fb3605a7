#pragma once

#include <chrono>

#include "platform/engine/Engine.h"

namespace platform {

class SdlWindow;

// The window's events at the start of each frame: the mouse (and touch, which SDL turns into
// the mouse) is the finger, the wheel scrolls the list under the pointer, Escape, Backspace and the
// Android back key are the back button, a resize lays the screen out again, and closing the window
// asks the loop to stop.
class SdlInput final : public FrameSystem {
public:
    SdlInput(Engine& engine, SdlWindow& window);
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    bool QuitRequested() const { return _quit; }

    void BeforeUpdate(Engine& engine) override;
    // Waits for events until the deadline and handles each as it arrives, between frames: a
    // press reaches its control at once rather than with the next frame.
    void HandleUntil(std::chrono::steady_clock::time_point deadline);

private:
    Vec2 ToPixels(int x, int y) const;
    void UpdateScreenSize();

    Engine& _engine;
    SdlWindow& _window;
    bool _quit = false;
    bool _fingerDown = false;
};

}  // namespace platform
