#include "platform/ui/UIToggleGroup.h"

#include <algorithm>

#include "platform/assets/FieldBinder.h"
#include "platform/ui/UIToggle.h"

namespace platform {

void UIToggleGroup::BindFields(FieldBinder& fields) {
    fields.Bind("oneToggleOnEnforced", _oneToggleOnEnforced);
}

void UIToggleGroup::OnCreated() {
    if (_oneToggleOnEnforced)
        _mode = ToggleGroupMode::OneToggleOnEnforced;
}

void UIToggleGroup::SetMode(ToggleGroupMode mode) {
    _mode = mode;
    EnsureOneOn();
}

void UIToggleGroup::Add(UIToggle& toggle) {
    const bool known = std::any_of(_toggles.begin(), _toggles.end(),
                                   [&](const Ref<UIToggle>& t) { return t.Get() == &toggle; });
    if (!known)
        _toggles.emplace_back(&toggle);
    toggle.group = this;
}

void UIToggleGroup::Remove(UIToggle& toggle) {
    std::erase_if(_toggles, [&](const Ref<UIToggle>& t) { return !t || t.Get() == &toggle; });
}

UIToggle* UIToggleGroup::FirstOn() const {
    for (const Ref<UIToggle>& t : _toggles) {
        if (t && t->IsOn())
            return t.Get();
    }
    return nullptr;
}

void UIToggleGroup::ToggleTurnedOn(UIToggle& toggle) {
    const std::vector<Ref<UIToggle>> toggles = _toggles;
    for (const Ref<UIToggle>& t : toggles) {
        if (t && t.Get() != &toggle && t->IsOn())
            t->SetFromGroup(false);
    }
}

void UIToggleGroup::ToggleTurnedOff(UIToggle&) {
    EnsureOneOn();
}

void UIToggleGroup::EnsureOneOn() {
    if (_mode != ToggleGroupMode::OneToggleOnEnforced || FirstOn())
        return;
    for (const Ref<UIToggle>& t : _toggles) {
        if (t) {
            t->SetFromGroup(true);
            return;
        }
    }
}

}  // namespace platform
