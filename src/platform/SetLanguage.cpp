/*
 * Makes the language bound from `_language` the current one. The localization service is looked up
 * at each call; when there is none, the error is logged and nothing changes.
 */
#include "platform/SetLanguage.h"

#include "platform/Engine.h"
#include "platform/FieldBinder.h"
#include "platform/Localization.h"
#include "platform/Log.h"

namespace platform {

void SetLanguage::BindFields(FieldBinder& fields) {
    fields.Bind("_language", _language);
}

void SetLanguage::ApplyLanguage() {
    Localization* localization = GetEngine().GetBackends().TryResolve<Localization>();
    if (!localization) {
        EngineLog::Error("SetLanguage '" + _language + "': no localization service");
        return;
    }
    localization->SetCurrentLanguage(_language);
}

}  // namespace platform
