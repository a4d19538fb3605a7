#include "views/PlaceholderPopupButton.h"

#include "ads/AdsHelper.h"
#include "core/GameConstants.h"
#include "core/GameSingleton.h"
#include "platform/Engine.h"
#include "platform/FieldBinder.h"
#include "platform/Log.h"
#include "platform/UIButton.h"
#include "platform/UIPopup.h"
#include "popups/AlertPopup.h"
#include "popups/KeepCurrent.h"
#include "popups/PopupStacks.h"

void PlaceholderPopupButton::BindFields(platform::FieldBinder& fields) {
    fields.Bind("popup", popup);
}

void PlaceholderPopupButton::OnFirstActivated() {
    auto* button = GetComponent<platform::UIButton>();
    if (!button) {
        platform::EngineLog::Error("PlaceholderPopupButton on '" + GetGameObject().Name() +
                                   "': the object has no button");
        return;
    }
    platform::Ref<PlaceholderPopupButton> self(this);
    button->AddClick([self] {
        if (self)
            self->Open();
    });
}

void PlaceholderPopupButton::Open() {
    platform::Engine& engine = GetEngine();
    if (popup == GameConstants::COMMON_POPUP_NAME) {
        engine.GetServices().Resolve<AdsHelper>().ShowVideoAds(
            GameConstants::UNLOCK_GUN_ADS_REQUEST_CODE + 1);
        return;
    }
    if (popup != GameConstants::POPUP_ALERT_NAME) {
        platform::EngineLog::Error("PlaceholderPopupButton: no way to open the popup '" + popup +
                                   "'");
        return;
    }
    platform::UIPopup* made = platform::UIPopup::GetPopup(engine, popup);
    if (!made)
        return;
    if (auto* alert = made->GetComponent<AlertPopup>()) {
        alert->SetTitleTermKey("key_alert");
        alert->SetMessageTermKey("key_camera_permission_message");
        alert->SetConfirmButton([] { GameSingleton::Instance().NativeBridge().ShowAppSetting(); });
    }
    PopupStacks::AddPopupToStack(*made, KeepCurrent(), PopupStacks::POPUP_SORTING_ORDER,
                                 PopupStacks::NONE_CATEGORY);
}
