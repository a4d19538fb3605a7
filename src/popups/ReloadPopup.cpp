#include "popups/ReloadPopup.h"

#include <functional>
#include <string>

#include "ads/AdsHelper.h"
#include "core/GameConstants.h"
#include "core/GameEvents.h"
#include "core/GameSingleton.h"
#include "data/GunConfig.h"
#include "platform/assets/FieldBinder.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/messaging/IMessageHub.h"
#include "platform/render/Image.h"
#include "platform/text/Localize.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIPopup.h"

namespace {
// One completion action for every reload of the process: the gun is refilled at once, so
// nothing waits for the advertisement to finish.
const AdsHelper::Action& EmptyCompletion() {
    static const AdsHelper::Action action = [] {};
    return action;
}
}  // namespace

void ReloadPopup::BindFields(platform::FieldBinder& fields) {
    fields.Bind("_titleLocalize", _titleLocalize);
    fields.Bind("_messageLocalize", _messageLocalize);
    fields.Bind("_buttonLocalize", _buttonLocalize);
    fields.Bind("gunImage", gunImage);
}

void ReloadPopup::SetKeyTerm(std::span<const std::string_view, 3> keys) {
    platform::Localize* const bindings[] = {_titleLocalize, _messageLocalize, _buttonLocalize};
    for (size_t i = 0; i < keys.size(); ++i) {
        if (bindings[i])
            bindings[i]->SetTerm(std::string(keys[i]));
    }
}

void ReloadPopup::SetGunVisual(const GunConfig& gunConfig) {
    if (!gunImage)
        return;
    gunImage->sprite = gunConfig.visual;
    gunImage->GetTransform().SetLocalEulerAngles(gunConfig.PictureRotation());
    gunImage->SetNativeSize();
}

void ReloadPopup::OnCreated() {
    refPopup = GetComponent<platform::UIPopup>();
    if (!refPopup) {
        platform::EngineLog::Error("ReloadPopup on '" + GetGameObject().Name() +
                                   "': the object has no popup");
        return;
    }
    platform::Ref<ReloadPopup> self(this);
    refPopup->ShowStarted().Add([self] {
        if (self)
            self->ActionOnShow();
    });
    refPopup->HideStarted().Add([self] {
        if (self)
            self->ActionOnHide();
    });
    if (refPopup->Buttons().empty() || !refPopup->Buttons().front()) {
        platform::EngineLog::Error("ReloadPopup on '" + GetGameObject().Name() +
                                   "': the popup lists no reload button");
        return;
    }
    refPopup->Buttons().front()->AddClick([self] {
        if (self)
            self->Reload();
    });
}

void ReloadPopup::ActionOnShow() {
    IVornBridge& bridge = GameSingleton::Instance().NativeBridge();
    if (!bridge.IsShowReloadAd())
        return;
    bridge.HideBanner();
    bridge.ShowRECTAds(GameConstants::MREC_RELOAD_POS);
}

void ReloadPopup::ActionOnHide() {
    IVornBridge& bridge = GameSingleton::Instance().NativeBridge();
    if (!bridge.IsShowReloadAd())
        return;
    bridge.HideRECTAds();
    bridge.ShowBanner();
}

void ReloadPopup::Reload() {
    platform::Services& services = GetEngine().GetServices();
    services.Resolve<AdsHelper>().ShowInterAds(GameConstants::RELOAD_ADS_REQUEST_CODE,
                                               EmptyCompletion());
    services.Resolve<platform::IMessageHub>().Publish(ReloadGunEvent(this));
    if (refPopup)
        refPopup->Hide();
}
