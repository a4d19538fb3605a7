#include "platform/web/PageFrames.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cassert>
#include <utility>

#include "platform/engine/Engine.h"

namespace {

platform::PageFrames* gCurrent = nullptr;

// The longest wait with nothing due, and the time step a frame after a wait counts at most.
constexpr double kLongestWait = 0.1;
constexpr double kDisplayFrame = 1.0 / 60.0;

// clang-format off
EM_JS(void, JsAskAnimationFrame, (), {
    requestAnimationFrame(() => _gunsim_web_animation_frame());
});

EM_JS(void, JsSetFrameTimer, (double milliseconds), {
    clearTimeout(Module.gunsimFrameTimer);
    Module.gunsimFrameTimer = setTimeout(() => _gunsim_web_frame_timer(), milliseconds);
});

EM_JS(void, JsClearFrameTimer, (), {
    clearTimeout(Module.gunsimFrameTimer);
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void gunsim_web_animation_frame() {
    if (gCurrent)
        gCurrent->OnAnimationFrame();
}

extern "C" EMSCRIPTEN_KEEPALIVE void gunsim_web_frame_timer() {
    if (gCurrent)
        gCurrent->OnTimer();
}

namespace platform {

PageFrames::PageFrames(Engine& engine, std::function<void()> frame)
    : _engine(engine), _frame(std::move(frame)) {
    assert(!gCurrent && "one PageFrames at a time");
    gCurrent = this;
    _engine.SetWakeHook([this] { Wake(); });
}

PageFrames::~PageFrames() {
    _engine.SetWakeHook({});
    JsClearFrameTimer();
    gCurrent = nullptr;
}

void PageFrames::Run() {
    Wake();
    emscripten_exit_with_live_runtime();
}

void PageFrames::Wake() {
    if (_animationFrameAsked)
        return;
    _animationFrameAsked = true;
    JsClearFrameTimer();
    JsAskAnimationFrame();
}

void PageFrames::OnAnimationFrame() {
    _animationFrameAsked = false;
    RunFrame();
}

void PageFrames::OnTimer() {
    if (!_animationFrameAsked)
        RunFrame();
}

void PageFrames::RunFrame() {
    if (_waited)
        _engine.LimitNextDelta(kDisplayFrame);
    _frame();
    AskForNext();
}

void PageFrames::AskForNext() {
    const FrameDue due = _engine.NextFrameDue();
    _waited = !due.IsAtOnce();
    if (!_waited) {
        Wake();
        return;
    }
    if (_animationFrameAsked)
        return;
    const double wait = std::clamp(due.Time() - _engine.GetClock().Now(), 0.0, kLongestWait);
    JsSetFrameTimer(wait * 1000.0);
}

}  // namespace platform
