#pragma once

#include <functional>

#include "platform/base/UIEvent.h"
#include "platform/ui/UISelectable.h"

namespace platform {

class GameObject;
class UIToggleGroup;

// An on/off switch. A click over it flips it (unless its group forbids switching the lit one
// off). Setting it from code runs its on or off handlers exactly as a click does, also when the
// state does not change; that is deliberate, and the settings screens depend on it.
class UIToggle : public UISelectable {
public:
    bool isOn = false;
    UIToggleGroup* group = nullptr;
    // Shown while on and while off respectively; either may be missing.
    GameObject* onGraphic = nullptr;
    GameObject* offGraphic = nullptr;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);

    void AddTurnedOn(std::function<void()> listener) { _turnedOn.Add(std::move(listener)); }
    void AddTurnedOff(std::function<void()> listener) { _turnedOff.Add(std::move(listener)); }
    void AddValueChanged(std::function<void(bool)> listener) {
        _valueChanged.Add(std::move(listener));
    }
    void RemoveAllListeners();

    void BindFields(FieldBinder& fields) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnPointerUp(bool overControl) override;

private:
    friend class UIToggleGroup;
    // The group's own changes: they run the handlers but do not ask the group again.
    void SetFromGroup(bool on);
    void Apply(bool on);

    UIEvent<> _turnedOn;
    UIEvent<> _turnedOff;
    UIEvent<bool> _valueChanged;
};

}  // namespace platform
