#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

class UIToggle;

enum class ToggleGroupMode {
    // At most one toggle is on; the lit one may be switched off.
    AllowAllOff,
    // Exactly one toggle is on: the user cannot switch the lit one off, and when code switches
    // the last lit one off the group lights its first toggle.
    OneToggleOnEnforced,
};

// Keeps its toggles exclusive: turning one on turns the others off, each running its off
// handlers. Toggles join in the order they are created (or added).
class UIToggleGroup : public Component {
public:
    ToggleGroupMode Mode() const { return _mode; }
    void SetMode(ToggleGroupMode mode);

    void Add(UIToggle& toggle);
    void Remove(UIToggle& toggle);
    size_t Count() const { return _toggles.size(); }
    UIToggle* ToggleAt(size_t index) const { return _toggles[index].Get(); }
    UIToggle* FirstOn() const;

    void BindFields(FieldBinder& fields) override;

protected:
    void OnCreated() override;

private:
    friend class UIToggle;
    void ToggleTurnedOn(UIToggle& toggle);
    void ToggleTurnedOff(UIToggle& toggle);
    void EnsureOneOn();

    ToggleGroupMode _mode = ToggleGroupMode::AllowAllOff;
    bool _oneToggleOnEnforced = false;
    std::vector<Ref<UIToggle>> _toggles;
};

}  // namespace platform
