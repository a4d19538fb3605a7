#pragma once

#include <functional>

#include "platform/base/UIEvent.h"
#include "platform/scene/Component.h"

namespace platform {

// A control the finger can press: the pointer dispatcher hands it the press of any raycast
// target on its object or below it. Each press ends with exactly one release.
class UISelectable : public Component {
public:
    bool interactable = true;

    bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }
    bool IsPressed() const { return _pressed; }

    // Called by the pointer dispatcher.
    void PointerDown();
    // overControl: the finger was lifted over this control.
    void PointerUp(bool overControl);

    // The finger that pressed the control is lifted over it while it takes presses: the moment
    // a click sound plays, for buttons and toggles alike. Runs after the control's own handling.
    void AddReleasedOver(std::function<void()> listener) { _releasedOver.Add(std::move(listener)); }

    void BindFields(FieldBinder& fields) override;

protected:
    virtual void OnPointerDown() {}
    virtual void OnPointerUp(bool /*overControl*/) {}

private:
    bool _pressed = false;
    UIEvent<> _releasedOver;
};

}  // namespace platform
