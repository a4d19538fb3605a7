#include "platform/ui/UIButton.h"

namespace platform {

void UIButton::RemoveAllListeners() {
    _down.RemoveAll();
    _up.RemoveAll();
    _click.RemoveAll();
}

void UIButton::OnPointerUp(bool overControl) {
    _up.Invoke();
    if (overControl && IsInteractable())
        _click.Invoke();
}

}  // namespace platform
