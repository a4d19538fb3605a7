/*
 * Passes the language held in a field to the localization service when ApplyLanguage is called;
 * without the service it logs an error and changes nothing.
 */
#include "platform/text/SetLanguage.h"

#include "platform/assets/FieldBinder.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/text/Localization.h"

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
    // A code works here too; an unknown language is logged there and the current one stays.
    localization->SetCurrentLanguage(_language);
}

}  // namespace platform
