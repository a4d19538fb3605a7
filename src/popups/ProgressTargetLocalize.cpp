#include "popups/ProgressTargetLocalize.h"

#include "platform/assets/FieldBinder.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/text/Localization.h"
#include "platform/ui/ProgressTextTarget.h"

void ProgressTargetLocalize::BindFields(platform::FieldBinder& fields) {
    fields.Bind("_localizedString", _localizedString);
}

void ProgressTargetLocalize::OnFirstActivated() {
    _target = GetComponent<platform::ProgressTextTarget>();
    if (!_target) {
        platform::Log::Error("Missing component");
        return;
    }
    const auto* localization = GetEngine().GetBackends().TryResolve<platform::Localization>();
    // In reading order: the progress text prepares its whole line for display.
    const std::string word = localization ? localization->GetTermTranslation(
                                                _localizedString, platform::RightToLeftFix::Off)
                                          : _localizedString;
    _target->SetPrefix(word + " ");
}
