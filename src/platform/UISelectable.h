#pragma once

#include "platform/Component.h"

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

    void BindFields(FieldBinder& fields) override;

protected:
    virtual void OnPointerDown() {}
    virtual void OnPointerUp(bool /*overControl*/) {}

private:
    bool _pressed = false;
};

}  // namespace platform
