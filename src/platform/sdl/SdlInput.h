#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/PacedFrames.h"
#include "platform/ui/KeyboardFocus.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace platform {

class SdlWindow;

// The window's events at the start of each frame: the mouse or the first finger on a touch
// screen is the finger (further fingers and the mouse events SDL makes up from touches are let
// go), the wheel scrolls the list or steps the slider under the pointer, the keys act as
// KeyActions maps them (the back button, the keyboard's focus and its press, the fire area held by
// a key, the list's pages, full screen, quit), a resize lays the screen out again, and closing
// the window asks the loop to stop. Between frames
// it is the loop's source of events and of time.
class SdlInput final : public FrameSystem, public FrameEvents {
public:
    // The fire area is the UI path of the control a fire key holds down while it is showing.
    SdlInput(Engine& engine, SdlWindow& window, std::string fireArea);
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    TimePoint Now() const override { return std::chrono::steady_clock::now(); }
    bool QuitRequested() const override { return _quit; }

    void BeforeUpdate(Engine& engine) override;
    // Handles every event SDL has queued, in order, as each frame does at its start; between
    // frames it lets a press reach its control without waiting for the next frame.
    void HandlePending();
    // What SDL queues: a press or a release (a finger, a mouse button, a key), or anything else
    // (a motion, a resize).
    enum class Queued { PressOrRelease, Other };
    // Calls `queued` as SDL queues each event, for a loop that sleeps between frames and handles
    // presses at once. SDL calls it before the event is in its queue, so it may only arrange for
    // HandlePending to run once the queueing is over. One watcher at a time; an empty function
    // stops watching.
    void WatchQueue(std::function<void(Queued)> queued);
    // Every event wakes the loop's wait and is handled there, so input needs no frame of its own.
    FrameDue NextFrameDue() const override { return FrameDue::WhenWoken(); }
    // Between frames a press reaches its control at once rather than with the next frame.
    void HandleUntil(TimePoint deadline) override;
    void SleepUntilEvent(std::optional<TimePoint> until) override;

private:
    Vec2 ToPixels(int x, int y) const;
    Vec2 PointToPixels(float x, float y) const;
    // A touch's place comes as a fraction of the window.
    Vec2 TouchToPixels(float x, float y) const;
    void UpdateScreenSize();
    void HandleEvent(const SDL_Event& event);
    static int OnQueued(void* input, SDL_Event* event);
    void HandleTouch(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& key);
    // A fire key is down or up: the finger on the fire area's centre, when it is showing.
    void PressFireArea(int key);
    void ReleaseFireArea();
    // An arrow: a focused slider steps along left and right; otherwise the focus moves.
    void Arrow(FocusMove move);

    Engine& _engine;
    SdlWindow& _window;
    const std::string _fireArea;
    bool _quit = false;
    bool _fingerDown = false;
    // The touch that drives the finger, while one does.
    std::optional<int64_t> _touch;
    // The key that holds the fire area down, or 0.
    int _fireKey = 0;
    Vec2 _firePoint;
    KeyboardFocus _focus;
    std::function<void(Queued)> _queued;
};

}  // namespace platform
