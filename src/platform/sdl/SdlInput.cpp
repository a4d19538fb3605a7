#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <limits>

#include "platform/sdl/KeyActions.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/BackButton.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/ui/UIPath.h"

namespace platform {

SdlInput::SdlInput(Engine& engine, SdlWindow& window, std::string fireArea)
    : _engine(engine), _window(window), _fireArea(std::move(fireArea)), _focus(engine) {
    _engine.AddFrameSystem(*this);
    UpdateScreenSize();
}

SdlInput::~SdlInput() {
    WatchQueue({});
    _engine.RemoveFrameSystem(*this);
}

// Mouse positions come in window points, which differ from the renderer's pixels on a
// high-density display, and the app draws in a viewport inside the window.
Vec2 SdlInput::ToPixels(int x, int y) const {
    return PointToPixels(static_cast<float>(x), static_cast<float>(y));
}

Vec2 SdlInput::PointToPixels(float x, float y) const {
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(_window.Handle(), &windowW, &windowH);
    int outputW = 1, outputH = 1;
    SDL_GetRendererOutputSize(SDL_GetRenderer(_window.Handle()), &outputW, &outputH);
    const float sx = static_cast<float>(outputW) / static_cast<float>(std::max(windowW, 1));
    const float sy = static_cast<float>(outputH) / static_cast<float>(std::max(windowH, 1));
    const PixelRect& view = _window.Viewport();
    return {x * sx - static_cast<float>(view.x), y * sy - static_cast<float>(view.y)};
}

Vec2 SdlInput::TouchToPixels(float x, float y) const {
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(_window.Handle(), &windowW, &windowH);
    return PointToPixels(x * static_cast<float>(windowW), y * static_cast<float>(windowH));
}

void SdlInput::UpdateScreenSize() {
    _window.FitViewport();
    _engine.SetScreenSize(_window.GetRenderer().OutputWidth(),
                          _window.GetRenderer().OutputHeight());
}

void SdlInput::BeforeUpdate(Engine&) {
    HandlePending();
}

void SdlInput::HandlePending() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        HandleEvent(event);
}

void SdlInput::WatchQueue(std::function<void(Queued)> queued) {
    if (_queued)
        SDL_DelEventWatch(&SdlInput::OnQueued, this);
    _queued = std::move(queued);
    if (_queued)
        SDL_AddEventWatch(&SdlInput::OnQueued, this);
}

// A finger's or the mouse's motion fires nothing, and the next press or release handles it
// first anyway, in its order. SDL queues a mark of its own at every poll, which is no news: told
// of, it would wake the loop at every frame for good.
int SdlInput::OnQueued(void* input, SDL_Event* event) {
    switch (event->type) {
        case SDL_POLLSENTINEL:
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            static_cast<SdlInput*>(input)->_queued(Queued::PressOrRelease);
            break;
        default:
            static_cast<SdlInput*>(input)->_queued(Queued::Other);
            break;
    }
    return 0;  // a watcher's answer is not read
}

void SdlInput::HandleEvent(const SDL_Event& event) {
    PointerDispatcher& pointer = PointerDispatcher::Of(_engine);
    switch (event.type) {
        case SDL_QUIT:
            _quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                _window.KeepMinimumSize();
                UpdateScreenSize();
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                ReleaseFireArea();  // the key's release goes to another window
            else if (event.window.event == SDL_WINDOWEVENT_LEAVE)
                pointer.EndHover();
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleTouch(event);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID)
                break;
            if (event.button.button == SDL_BUTTON_LEFT && _fireKey == 0 && !_fingerDown) {
                _fingerDown = true;
                _focus.Clear();  // the mouse took over from the keyboard
                pointer.Handle(PointerPhase::Down, ToPixels(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && _fingerDown && !_touch &&
                event.button.which != SDL_TOUCH_MOUSEID) {
                _fingerDown = false;
                pointer.Handle(PointerPhase::Up, ToPixels(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || _touch)
                break;
            if (_fingerDown)
                pointer.Handle(PointerPhase::Move, ToPixels(event.motion.x, event.motion.y));
            else
                pointer.Hover(ToPixels(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL: {
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            pointer.HandleWheel(ToPixels(x, y), flip * event.wheel.preciseY);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key);
            break;
        default:
            break;
    }
}

void SdlInput::HandleTouch(const SDL_Event& event) {
    PointerDispatcher& pointer = PointerDispatcher::Of(_engine);
    const SDL_TouchFingerEvent& touch = event.tfinger;
    const Vec2 at = TouchToPixels(touch.x, touch.y);
    if (event.type == SDL_FINGERDOWN) {
        // A second finger, or a finger while the mouse or a fire key holds the pointer, is no
        // second press: the app has one finger.
        if (_fingerDown || _fireKey != 0)
            return;
        _touch = touch.fingerId;
        _fingerDown = true;
        pointer.Handle(PointerPhase::Down, at);
        return;
    }
    if (_touch != touch.fingerId)
        return;
    if (event.type == SDL_FINGERMOTION) {
        pointer.Handle(PointerPhase::Move, at);
        return;
    }
    _touch.reset();
    _fingerDown = false;
    pointer.Handle(PointerPhase::Up, at);
}

void SdlInput::HandleKey(const SDL_KeyboardEvent& key) {
    if (key.type == SDL_KEYUP) {
        if (key.keysym.sym == _fireKey)
            ReleaseFireArea();
        return;
    }
    if (key.repeat)
        return;
    switch (ActionForKey(key.keysym)) {
        case KeyAction::Back:
            BackButton::Of(_engine).Press();
            break;
        case KeyAction::Fire:
            if (_fireKey == 0 && !_fingerDown && !_focus.PressFocused())
                PressFireArea(key.keysym.sym);
            break;
        case KeyAction::FocusNext:
            _focus.Move(FocusMove::Next);
            break;
        case KeyAction::FocusPrevious:
            _focus.Move(FocusMove::Previous);
            break;
        case KeyAction::FocusUp:
            Arrow(FocusMove::Up);
            break;
        case KeyAction::FocusDown:
            Arrow(FocusMove::Down);
            break;
        case KeyAction::FocusLeft:
            Arrow(FocusMove::Left);
            break;
        case KeyAction::FocusRight:
            Arrow(FocusMove::Right);
            break;
        case KeyAction::PageUp:
            _focus.JumpList(ListJump::PageUp);
            break;
        case KeyAction::PageDown:
            _focus.JumpList(ListJump::PageDown);
            break;
        case KeyAction::ListTop:
            _focus.JumpList(ListJump::Top);
            break;
        case KeyAction::ListBottom:
            _focus.JumpList(ListJump::Bottom);
            break;
        case KeyAction::ToggleFullscreen:
            _window.ToggleFullscreen();
            break;
        case KeyAction::Quit:
            _quit = true;
            break;
        case KeyAction::None:
            break;
    }
}

void SdlInput::Arrow(FocusMove move) {
    constexpr float kSliderKeyStep = 0.05f;
    if (move == FocusMove::Left && _focus.StepFocusedSlider(-kSliderKeyStep))
        return;
    if (move == FocusMove::Right && _focus.StepFocusedSlider(kSliderKeyStep))
        return;
    _focus.Move(move);
}

void SdlInput::PressFireArea(int key) {
    GameObject* const area = FindUIPath(_engine, _fireArea);
    if (!area)
        return;
    _fireKey = key;
    _firePoint = ScreenCentre(_engine, *area);
    // Through the pointer, as a finger would: a card or popup over the fire area takes the press.
    PointerDispatcher::Of(_engine).Handle(PointerPhase::Down, _firePoint);
}

void SdlInput::ReleaseFireArea() {
    if (_fireKey == 0)
        return;
    _fireKey = 0;
    PointerDispatcher::Of(_engine).Handle(PointerPhase::Up, _firePoint);
}

void SdlInput::SleepUntilEvent(std::optional<TimePoint> until) {
    while (!_quit) {
        int timeout = -1;  // SDL's wait for ever
        if (until) {
            // Rounded up: waking a little early would find nothing due and sleep again.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(
                *until - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return;
            timeout = static_cast<int>(std::min<std::chrono::milliseconds::rep>(
                left.count(), std::numeric_limits<int>::max()));
        }
        if (SDL_WaitEventTimeout(nullptr, timeout) != 0) {
            HandlePending();
            return;
        }
    }
}

void SdlInput::HandleUntil(TimePoint deadline) {
    while (!_quit) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return;
        // Without an event to fill, the wait leaves the event queued for the frame's own reading.
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count())) != 0)
            HandlePending();
    }
}

}  // namespace platform
