#include "platform/ui/Progressor.h"

#include "platform/assets/FieldBinder.h"
#include "platform/engine/Engine.h"

namespace platform {

void Progressor::BindFields(FieldBinder& fields) {
    fields.Bind("fill", fill);
    fields.Bind("duration", duration);
    fields.Bind("value", _value);
}

void Progressor::OnCreated() {
    Apply(Clamp01(_value));
}

void Progressor::OnDestroyed() {
    GetEngine().GetTweens().Kill(_tween);
}

void Progressor::Apply(float value) {
    _value = value;
    if (fill) {
        if (RectTransform* rect = fill->GetRectTransform()) {
            rect->anchorMin.x = 0;
            rect->anchorMax.x = value;
            rect->sizeDelta.x = 0;
            rect->anchoredPosition.x = 0;
            rect->pivot.x = 0;
        }
    }
    _changed.Invoke(value);
}

void Progressor::SetProgressAt(float value) {
    GetEngine().GetTweens().Kill(_tween);
    Apply(Clamp01(value));
}

void Progressor::PlayToProgress(float value) {
    Tweens& tweens = GetEngine().GetTweens();
    tweens.Kill(_tween);
    _tween = tweens.Value(*this, _value, Clamp01(value), duration, [this](float v) { Apply(v); })
                 .SetEase(Ease::OutQuad)
                 .Handle();
}

}  // namespace platform
