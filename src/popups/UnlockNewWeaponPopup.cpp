#include "popups/UnlockNewWeaponPopup.h"

#include <string>

#include "ads/AdsHelper.h"
#include "analytics/AnalyticHelper.h"
#include "core/GameConstants.h"
#include "data/GameDataController.h"
#include "data/GunConfig.h"
#include "platform/assets/FieldBinder.h"
#include "platform/engine/Engine.h"
#include "platform/render/Image.h"
#include "platform/text/Localize.h"
#include "platform/text/Text.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIPopup.h"

void UnlockNewWeaponPopup::BindFields(platform::FieldBinder& fields) {
    fields.Bind("closeButton", closeButton);
    fields.Bind("unlockButton", unlockButton);
    fields.Bind("gunName", gunName);
    fields.Bind("gunVisual", gunVisual);
}

void UnlockNewWeaponPopup::Init(const GunConfig& gunConfig) {
    _gunId = gunConfig.id;
    if (gunName) {
        if (auto* localize = gunName->GetComponent<platform::Localize>())
            localize->SetTerm(gunConfig.NameTerm());
    }
    if (gunVisual) {
        gunVisual->sprite = gunConfig.visual;
        gunVisual->GetTransform().SetLocalEulerAngles(gunConfig.PictureRotation());
        gunVisual->SetNativeSize();
    }
}

void UnlockNewWeaponPopup::OnFirstActivated() {
    _popupRef = GetComponent<platform::UIPopup>();
    if (closeButton)
        closeButton->AddClick([this] { OnClose(); });
    if (unlockButton)
        unlockButton->AddClick([this] { OnUnlock(); });
}

void UnlockNewWeaponPopup::OnClose() {
    if (_popupRef)
        _popupRef->Hide();
}

void UnlockNewWeaponPopup::OnUnlock() {
    platform::Engine& engine = GetEngine();
    const int32_t gunId = _gunId;
    engine.GetServices().Resolve<AdsHelper>().ShowVideoAds(
        GameConstants::UNLOCK_GUN_ADS_REQUEST_CODE + gunId, [&engine, gunId] {
            platform::Services& services = engine.GetServices();
            services.Resolve<GameDataController>().OnUnlockNewGun(gunId);
            services.Resolve<AnalyticHelper>().UnlockGunEvent(std::to_string(gunId));
        });
    if (_popupRef)
        _popupRef->Hide();
}
