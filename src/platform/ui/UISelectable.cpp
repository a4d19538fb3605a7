#include "platform/ui/UISelectable.h"

#include "platform/assets/FieldBinder.h"

namespace platform {

void UISelectable::PointerDown() {
    if (_pressed)
        return;
    _pressed = true;
    OnPointerDown();
}

void UISelectable::PointerUp(bool overControl) {
    if (!_pressed)
        return;
    _pressed = false;
    const bool releasedOver = overControl && IsInteractable();
    OnPointerUp(overControl);
    if (releasedOver)
        _releasedOver.Invoke();
}

void UISelectable::BindFields(FieldBinder& fields) {
    fields.Bind("interactable", interactable);
}

}  // namespace platform
