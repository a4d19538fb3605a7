#include "popups/AlertPopup.h"

#include "platform/assets/FieldBinder.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIPopup.h"

void AlertPopup::BindFields(platform::FieldBinder& fields) {
    CommonMessagePopup::BindFields(fields);
    fields.Bind("confirmButton", confirmButton);
    fields.Bind("cancelButton", cancelButton);
}

void AlertPopup::OnFirstActivated() {
    _popupRef = GetComponent<platform::UIPopup>();
    if (!_popupRef) {
        platform::EngineLog::Error("AlertPopup on '" + GetGameObject().Name() +
                                   "': the object has no popup to close");
        return;
    }
    platform::Ref<platform::UIPopup> popup(_popupRef);
    const auto hide = [popup] {
        if (popup)
            popup->Hide();
    };
    if (cancelButton)
        cancelButton->AddClick(hide);
    if (confirmButton)
        confirmButton->AddClick(hide);
}

void AlertPopup::SetConfirmButton(std::function<void()> actionOnconfirm) {
    if (!confirmButton) {
        platform::EngineLog::Error("AlertPopup: no confirm button for the action");
        return;
    }
    confirmButton->AddClick(std::move(actionOnconfirm));
}
