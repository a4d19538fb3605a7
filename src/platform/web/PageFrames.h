#pragma once

#include <functional>

namespace platform {

class Engine;

// The page's frames. While an animation frame is asked for, the browser holds every touch back
// until that frame (behind its drawing too, when drawing is slow), so the loop asks for one only
// while the engine has something due at once. Otherwise the next frame runs from a timer at the
// engine's first timed wait, or at the next animation frame once woken (input, work queued for
// the main thread); with nothing due at all it still runs a tenth of a second later, for work
// that reaches the app without waking it. The frame after such a wait counts at most one
// display frame of time, since nothing moved meanwhile. One at a time.
class PageFrames {
public:
    PageFrames(Engine& engine, std::function<void()> frame);
    ~PageFrames();
    PageFrames(const PageFrames&) = delete;
    PageFrames& operator=(const PageFrames&) = delete;

    // Hands the frames to the browser. It does not return: the way back to the browser unwinds
    // the callers' stack (their destructors run), so what the frames use must live elsewhere.
    [[noreturn]] void Run();
    // The next frame comes with the next animation frame.
    void Wake();

    // The browser's calls.
    void OnAnimationFrame();
    void OnTimer();

private:
    void RunFrame();
    void AskForNext();

    Engine& _engine;
    const std::function<void()> _frame;
    bool _animationFrameAsked = false;
    bool _waited = false;
};

}  // namespace platform
