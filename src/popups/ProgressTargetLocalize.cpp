#include "popups/ProgressTargetLocalize.h"

#include "platform/Engine.h"
#include "platform/FieldBinder.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/ProgressTextTarget.h"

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
    const std::string word =
        localization ? localization->GetTermTranslation(_localizedString) : _localizedString;
    _target->SetPrefix(word + " ");
}
