#include "platform/ui/UIToggle.h"

#include "platform/assets/FieldBinder.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIToggleGroup.h"

namespace platform {

void UIToggle::RemoveAllListeners() {
    _turnedOn.RemoveAll();
    _turnedOff.RemoveAll();
    _valueChanged.RemoveAll();
}

void UIToggle::BindFields(FieldBinder& fields) {
    UISelectable::BindFields(fields);
    fields.Bind("isOn", isOn);
    fields.Bind("group", group);
    fields.Bind("onGraphic", onGraphic);
    fields.Bind("offGraphic", offGraphic);
}

void UIToggle::OnCreated() {
    if (group)
        group->Add(*this);
    if (onGraphic)
        onGraphic->SetActive(isOn);
    if (offGraphic)
        offGraphic->SetActive(!isOn);
}

void UIToggle::OnDestroyed() {
    if (group)
        group->Remove(*this);
}

void UIToggle::Apply(bool on) {
    isOn = on;
    if (onGraphic)
        onGraphic->SetActive(on);
    if (offGraphic)
        offGraphic->SetActive(!on);
    if (on) {
        _turnedOn.Invoke();
    } else {
        _turnedOff.Invoke();
    }
    _valueChanged.Invoke(on);
}

void UIToggle::SetIsOn(bool on) {
    // The others go off before this toggle's own handlers run, so a handler sees the group
    // settled.
    if (on && group)
        group->ToggleTurnedOn(*this);
    Apply(on);
    if (!on && group)
        group->ToggleTurnedOff(*this);
}

void UIToggle::SetFromGroup(bool on) {
    Apply(on);
}

void UIToggle::OnPointerUp(bool overControl) {
    if (!overControl || !IsInteractable())
        return;
    if (isOn && group && group->Mode() == ToggleGroupMode::OneToggleOnEnforced)
        return;
    SetIsOn(!isOn);
}

}  // namespace platform
