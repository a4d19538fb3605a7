#pragma once

#include <functional>

#include "platform/base/UIEvent.h"
#include "platform/scene/Component.h"
#include "platform/time/Tweens.h"

namespace platform {

class GameObject;

// A value from 0 to 1 shown as a bar: the fill object's rectangle spans that share of its
// parent's width from the left. Animated changes run on the engine's tweens.
class Progressor : public Component {
public:
    GameObject* fill = nullptr;
    float duration = 0.3f;

    float Value() const { return _value; }
    // Jumps to the value at once, ending any animation.
    void SetProgressAt(float value);
    // Animates from the current value to the given one over the duration.
    void PlayToProgress(float value);

    // Every change of the value, animated steps included.
    void AddValueChanged(std::function<void(float)> listener) { _changed.Add(std::move(listener)); }

    void BindFields(FieldBinder& fields) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Apply(float value);

    float _value = 0;
    TweenHandle _tween;
    UIEvent<float> _changed;
};

}  // namespace platform
