#include "popups/LocalizationPopup.h"

#include "core/GameSingleton.h"
#include "platform/assets/FieldBinder.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/text/Localization.h"
#include "platform/text/SetLanguage.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/ui/UIToggle.h"
#include "platform/ui/UIToggleGroup.h"

using platform::Log;

void LocalizationPopup::BindFields(platform::FieldBinder& fields) {
    fields.Bind("_toggles", _toggles);
    fields.Bind("_toggleGroup", _toggleGroup);
}

void LocalizationPopup::OnFirstActivated() {
    if (_toggleGroup)
        _toggleGroup->SetMode(platform::ToggleGroupMode::OneToggleOnEnforced);
    _setLanguages.clear();
    (void)GameSingleton::Instance().GameTiming().Start(
        _PostInit(platform::Ref<LocalizationPopup>(this)));
}

platform::Routine LocalizationPopup::_PostInit(platform::Ref<LocalizationPopup> self) {
    co_await platform::WaitFrames{1};
    if (self)
        self->SetUpToggles();
}

void LocalizationPopup::SetUpToggles() {
    Log::Info("~~~~~~~~~~~~~ _PostInit");
    const auto* localization = GetEngine().GetBackends().TryResolve<platform::Localization>();
    const std::string currentLanguage = localization ? localization->CurrentLanguage() : "";
    for (platform::UIToggle* toggle : _toggles) {
        auto* setLanguage = toggle->GetComponent<platform::SetLanguage>();
        if (!setLanguage) {
            platform::EngineLog::Error("LocalizationPopup: toggle '" +
                                       toggle->GetGameObject().Name() +
                                       "' has no language to set; it is left out");
            continue;
        }
        _setLanguages.push_back(setLanguage);
        const bool isOn = setLanguage->Language() == currentLanguage;
        toggle->SetIsOn(isOn);
        Log::Info("language : " + setLanguage->Language());
        Log::Info("currentLanguage : " + currentLanguage);
        Log::Info(std::string("isOn : ") + (isOn ? "True" : "False"));
        platform::Ref<platform::SetLanguage> target(setLanguage);
        toggle->AddTurnedOn([target] {
            if (target)
                target->ApplyLanguage();
        });
    }
}
