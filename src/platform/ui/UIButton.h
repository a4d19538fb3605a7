#pragma once

#include <functional>

#include "platform/base/UIEvent.h"
#include "platform/ui/UISelectable.h"

namespace platform {

// A button with three typed notifications:
// - pointer-down: the finger touches the button;
// - pointer-up: the finger that touched it is lifted, wherever it is by then, so every press
//   ends (a fire area stops firing even when the finger slid off it);
// - click: that finger is lifted over the button: the usual action of a button.
// Pointer-up comes before click.
class UIButton : public UISelectable {
public:
    void AddPointerDown(std::function<void()> listener) { _down.Add(std::move(listener)); }
    void AddPointerUp(std::function<void()> listener) { _up.Add(std::move(listener)); }
    void AddClick(std::function<void()> listener) { _click.Add(std::move(listener)); }
    void RemoveAllListeners();

protected:
    void OnPointerDown() override { _down.Invoke(); }
    void OnPointerUp(bool overControl) override;

private:
    UIEvent<> _down;
    UIEvent<> _up;
    UIEvent<> _click;
};

}  // namespace platform
