#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

namespace platform {
class SetLanguage;
class UIToggle;
class UIToggleGroup;
}  // namespace platform

// The app's languages as a group of toggles of which exactly one is on: the current language.
// One frame after its first activation it lights the current language's toggle and then lets
// each toggle, once turned on, make its language the current one.
class LocalizationPopup : public platform::Component {
public:
    std::vector<platform::UIToggle*> _toggles;
    platform::UIToggleGroup* _toggleGroup = nullptr;

    const std::vector<platform::SetLanguage*>& SetLanguages() const { return _setLanguages; }

    void BindFields(platform::FieldBinder& fields) override;

protected:
    void OnFirstActivated() override;

private:
    static platform::Routine _PostInit(platform::Ref<LocalizationPopup> self);
    void SetUpToggles();

    std::vector<platform::SetLanguage*> _setLanguages;
};
