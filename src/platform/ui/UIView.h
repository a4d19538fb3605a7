#pragma once

#include <string_view>

#include "platform/base/Math.h"
#include "platform/base/UIEvent.h"
#include "platform/scene/Component.h"
#include "platform/time/Tweens.h"

namespace platform {

class CanvasGroup;

enum class VisibilityState { Visible, Hidden, IsShowing, IsHiding };

// "Visible", "Hidden", "IsShowing" or "IsHiding".
std::string_view VisibilityStateName(VisibilityState state);

enum class Transition { Animated, Instant };

// A screen (or a popup) that shows and hides with an animation: a fade and a slide from an
// offset, over the animation's duration. It notifies when it starts to show, when it has become
// visible, when it starts to hide and when it has become hidden; an instant change sends both of
// its notifications at once, in that order. A hidden view switches its object off when the hide
// has finished and on again when it starts to show, so the components on it are disabled while
// it is hidden. A new view stays on for its first frame, so that every component on it gets its
// first activation, and then settles hidden unless it was shown (or starts visible).
//
// The view owns the alpha of a CanvasGroup on its object (one is added if there is none); a
// hiding view takes no more presses.
class UIView : public Component {
public:
    float animationDuration = 0.3f;
    bool fade = true;
    // Where a show begins and a hide ends, relative to the view's place, in reference pixels.
    Vec2 slideFrom{0, -60};
    bool startVisible = false;

    void Show(Transition transition = Transition::Animated);
    void Hide(Transition transition = Transition::Animated);

    VisibilityState Visibility() const { return _state; }
    bool IsVisible() const { return _state == VisibilityState::Visible; }
    bool IsHidden() const { return _state == VisibilityState::Hidden; }

    UIEvent<>& ShowStarted() { return _showStarted; }
    UIEvent<>& BecameVisible() { return _becameVisible; }
    UIEvent<>& HideStarted() { return _hideStarted; }
    UIEvent<>& BecameHidden() { return _becameHidden; }

    void BindFields(FieldBinder& fields) override;

protected:
    void OnCreated() override;
    void OnUpdate(float deltaSeconds) override;
    void OnDestroyed() override;

    // Run before the notifications' listeners.
    virtual void OnShowBegan() {}
    // Run after the became-hidden listeners, once the object is off.
    virtual void OnHideFinished() {}
    // Whether the view wants its updates after it has settled.
    virtual bool KeepsUpdating() const { return false; }

private:
    void Animate(float to);
    void ApplyShown(float shown, bool moving);
    void FinishShow();
    void FinishHide();
    void CaptureHome();

    VisibilityState _state = VisibilityState::Hidden;
    bool _settled = false;
    float _shown = 0;
    Vec2 _home;
    TweenHandle _tween;
    CanvasGroup* _group = nullptr;

    UIEvent<> _showStarted;
    UIEvent<> _becameVisible;
    UIEvent<> _hideStarted;
    UIEvent<> _becameHidden;
};

}  // namespace platform
