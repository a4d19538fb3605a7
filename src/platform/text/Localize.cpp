/*
 * Shows a term's translation in the Text of the same object. OnCreated finds the Text, subscribes
 * to language changes and calls Apply, which runs again after each change and each SetTerm.
 */
#include "platform/text/Localize.h"

#include "platform/assets/FieldBinder.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/text/Text.h"

namespace platform {

void Localize::BindFields(FieldBinder& fields) {
    fields.Bind("term", term);
}

void Localize::OnCreated() {
    _text = GetComponent<Text>();
    if (!_text) {
        EngineLog::Error("Localize on '" + GetGameObject().Name() +
                         "': the object has no Text to show the term in");
        return;
    }
    if (Localization* localization = GetEngine().GetBackends().TryResolve<Localization>()) {
        Ref<Localize> self(this);
        _languageChange = localization->AddChangeListener([self] {
            if (self)
                self->Apply();
        });
    }
    Apply();
}

// Before OnCreated has found the Text this only stores the term; OnCreated then applies it.
void Localize::SetTerm(std::string value) {
    term = std::move(value);
    Apply();
}

void Localize::Apply() {
    if (!_text)
        return;
    const Localization* localization = GetEngine().GetBackends().TryResolve<Localization>();
    if (!localization) {
        _text->SetText(term);
        return;
    }
    _text->SetText(localization->GetTermTranslation(term));
    // Taken from the language, not from the letters, so a term that is all digits also follows a
    // right-to-left language.
    _text->direction =
        localization->IsRightToLeft() ? TextDirection::RightToLeft : TextDirection::LeftToRight;
}

}  // namespace platform
