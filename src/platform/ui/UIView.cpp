#include "platform/ui/UIView.h"

#include "platform/assets/FieldBinder.h"
#include "platform/engine/Engine.h"
#include "platform/render/CanvasGroup.h"

namespace platform {

std::string_view VisibilityStateName(VisibilityState state) {
    switch (state) {
        case VisibilityState::Visible:
            return "Visible";
        case VisibilityState::Hidden:
            return "Hidden";
        case VisibilityState::IsShowing:
            return "IsShowing";
        case VisibilityState::IsHiding:
            return "IsHiding";
    }
    return "Hidden";
}

void UIView::BindFields(FieldBinder& fields) {
    fields.Bind("animationDuration", animationDuration);
    fields.Bind("fade", fade);
    fields.Bind("slideFrom", slideFrom);
    fields.Bind("startVisible", startVisible);
}

void UIView::OnCreated() {
    _group = GetComponent<CanvasGroup>();
    if (!_group)
        _group = &GetGameObject().AddComponent<CanvasGroup>();
    if (startVisible && _state == VisibilityState::Hidden) {
        _state = VisibilityState::Visible;
        _settled = true;
        ApplyShown(1, false);
    } else if (_state == VisibilityState::Hidden) {
        // Invisible and out of the finger's way during its first frame.
        ApplyShown(0, false);
    }
    WantUpdates(true);
}

void UIView::OnUpdate(float) {
    if (!_settled) {
        _settled = true;
        if (_state == VisibilityState::Hidden)
            GetGameObject().SetActive(false);
    }
    if (!KeepsUpdating())
        WantUpdates(false);
}

void UIView::OnDestroyed() {
    GetEngine().GetTweens().Kill(_tween);
}

void UIView::CaptureHome() {
    if (RectTransform* rect = GetGameObject().GetRectTransform())
        _home = rect->anchoredPosition;
}

void UIView::ApplyShown(float shown, bool moving) {
    _shown = shown;
    const float eased = Evaluate(Ease::OutQuad, shown);
    if (_group) {
        _group->alpha = fade ? eased : (shown > 0 ? 1.0f : 0.0f);
        _group->blocksRaycasts = shown > 0;
    }
    if (moving) {
        if (RectTransform* rect = GetGameObject().GetRectTransform())
            rect->anchoredPosition = _home + slideFrom * (1 - eased);
    }
}

void UIView::Animate(float to) {
    Tweens& tweens = GetEngine().GetTweens();
    tweens.Kill(_tween);
    const float distance = to > _shown ? to - _shown : _shown - to;
    const bool showing = to > _shown;
    _tween = tweens
                 .Value(*this, _shown, to, animationDuration * distance,
                        [this](float v) { ApplyShown(v, true); })
                 .SetEase(Ease::Linear)
                 .OnComplete([this, showing] {
                     if (showing) {
                         FinishShow();
                     } else {
                         FinishHide();
                     }
                 })
                 .Handle();
}

void UIView::Show(Transition transition) {
    if (_state == VisibilityState::Visible)
        return;
    if (_state == VisibilityState::IsShowing) {
        if (transition == Transition::Instant)
            FinishShow();
        return;
    }
    if (_state == VisibilityState::Hidden)
        CaptureHome();
    _state = VisibilityState::IsShowing;
    _settled = true;
    GetGameObject().SetActive(true);
    if (_group) {
        _group->interactable = true;
        _group->blocksRaycasts = true;
    }
    OnShowBegan();
    _showStarted.Invoke();
    if (_state != VisibilityState::IsShowing)
        return;  // a listener changed its mind
    if (transition == Transition::Instant || animationDuration <= 0) {
        FinishShow();
    } else {
        Animate(1);
    }
}

void UIView::Hide(Transition transition) {
    if (_state == VisibilityState::Hidden)
        return;
    if (_state == VisibilityState::IsHiding) {
        if (transition == Transition::Instant)
            FinishHide();
        return;
    }
    if (_state == VisibilityState::Visible)
        CaptureHome();
    _state = VisibilityState::IsHiding;
    _settled = true;
    if (_group)
        _group->interactable = false;
    _hideStarted.Invoke();
    if (_state != VisibilityState::IsHiding)
        return;
    if (transition == Transition::Instant || animationDuration <= 0) {
        FinishHide();
    } else {
        Animate(0);
    }
}

void UIView::FinishShow() {
    GetEngine().GetTweens().Kill(_tween);
    ApplyShown(1, true);
    _state = VisibilityState::Visible;
    _becameVisible.Invoke();
}

void UIView::FinishHide() {
    GetEngine().GetTweens().Kill(_tween);
    ApplyShown(0, false);
    if (RectTransform* rect = GetGameObject().GetRectTransform())
        rect->anchoredPosition = _home;
    _state = VisibilityState::Hidden;
    _becameHidden.Invoke();
    if (_state != VisibilityState::Hidden)
        return;
    GetGameObject().SetActive(false);
    OnHideFinished();
}

}  // namespace platform
