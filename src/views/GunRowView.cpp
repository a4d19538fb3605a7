#include "views/GunRowView.h"

#include <string>

#include "ads/AdsNativeView.h"
#include "core/GameConstants.h"
#include "data/GameDataController.h"
#include "data/GunConfig.h"
#include "platform/assets/FieldBinder.h"
#include "platform/base/Log.h"
#include "platform/device/UrlOpener.h"
#include "platform/engine/Engine.h"
#include "platform/render/CanvasGroup.h"
#include "platform/render/Image.h"
#include "platform/text/Localize.h"
#include "platform/text/Text.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIPopup.h"
#include "platform/ui/UIView.h"
#include "popups/KeepCurrent.h"
#include "popups/PopupStacks.h"
#include "popups/UnlockNewWeaponPopup.h"
#include "views/GunScreen.h"
#include "views/SimpleViewController.h"

using platform::Log;
using platform::LogColor;

void GunRowView::BindFields(platform::FieldBinder& fields) {
    fields.Bind("content", content);
    fields.Bind("gunVisual", gunVisual);
    fields.Bind("gunName", gunName);
    fields.Bind("lockView", lockView);
    fields.Bind("unlockButton", unlockButton);
    fields.Bind("openGunViewButton", openGunViewButton);
    fields.Bind("gunView", gunView);
    fields.Bind("adsNativeView", adsNativeView);
    fields.Bind("fakeAdsView", fakeAdsView);
    fields.Bind("fakeAdsButton", fakeAdsButton);
    fields.Bind("bgImage", bgImage);
    fields.Bind("contentCanvasGroup", contentCanvasGroup);
}

void GunRowView::OnFirstActivated() {
    if (unlockButton)
        unlockButton->AddClick([this] { OnUnlockClicked(); });
    if (openGunViewButton)
        openGunViewButton->AddClick([this] { OnOpenClicked(); });
    if (fakeAdsButton)
        fakeAdsButton->AddClick(&GunRowView::OnFakeAdsClicked);
}

void GunRowView::SetData(const GunConfig* gunConfig) {
    if (!_nameLocalize && gunName)
        _nameLocalize = gunName->GetComponent<platform::Localize>();
    _gunConfig = gunConfig;
    if (content)
        content->SetActive(gunConfig != nullptr);
    if (!gunConfig)
        return;
    if (gunConfig->type == GunType::ADS) {
        if (gunView)
            gunView->SetActive(false);
        if (lockView)
            lockView->SetActive(false);
        if (adsNativeView)
            adsNativeView->RequestAd();
        return;
    }
    if (bgImage)
        bgImage->SetRaycastTarget(true);
    if (contentCanvasGroup)
        contentCanvasGroup->interactable = true;
    if (gunView)
        gunView->SetActive(true);
    if (fakeAdsView)
        fakeAdsView->SetActive(false);
    if (adsNativeView)
        adsNativeView->SetActive(false);
    if (_nameLocalize)
        _nameLocalize->SetTerm(gunConfig->NameTerm());
    if (gunVisual) {
        gunVisual->sprite = gunConfig->visual;
        gunVisual->GetTransform().SetLocalEulerAngles(gunConfig->PictureRotation());
        gunVisual->SetNativeSize();
    }
    if (lockView) {
        const auto& data = GetEngine().GetServices().Resolve<GameDataController>();
        lockView->SetActive(!data.IsGunUnlocked(gunConfig->id));
    }
}

// The popup is stacked before it is given its gun.
void GunRowView::OnUnlockClicked() {
    Log::Info("onClickEvent 22");
    if (!_gunConfig)
        return;
    platform::UIPopup* popup =
        platform::UIPopup::GetPopup(GetEngine(), GameConstants::POPUP_UNLOCK_NAME);
    if (!popup)
        return;
    PopupStacks::AddPopupToStack(*popup, KeepCurrent(), PopupStacks::POPUP_SORTING_ORDER,
                                 PopupStacks::NONE_CATEGORY);
    if (auto* unlock = popup->GetComponent<UnlockNewWeaponPopup>())
        unlock->Init(*_gunConfig);
}

void GunRowView::OnOpenClicked() {
    Log::Info("onClickEvent");
    if (!_gunConfig || _gunConfig->type == GunType::ADS)
        return;
    platform::Services& services = GetEngine().GetServices();
    if (!services.Resolve<GameDataController>().IsGunUnlocked(_gunConfig->id))
        return;
    auto& views = services.Resolve<SimpleViewController>();
    platform::UIView* gridView = views.GetView(GameConstants::SELECT_GUN_VIEW_NAME);
    if (!gridView)
        return;
    const platform::VisibilityState state = gridView->Visibility();
    Log::Info("Hide selectGunView " + std::string(platform::VisibilityStateName(state)),
              LogColor::Magenta);
    // A second tap while the grid is already leaving opens nothing more.
    if (state == platform::VisibilityState::Hidden || state == platform::VisibilityState::IsHiding)
        return;
    // The grid may recycle this slot as it hides; the gun is taken first.
    const GunConfig& gun = *_gunConfig;
    gridView->Hide(platform::Transition::Instant);
    Log::Info("openGunViewButton PointerUp", LogColor::Magenta);
    platform::UIView* gunScreen = views.GetView(GameConstants::GUN_VIEW_NAME);
    if (!gunScreen)
        return;
    if (auto* controller = gunScreen->GetComponent<GunScreen>())
        controller->Init(gun);
    gunScreen->Show();
}

void GunRowView::OnFakeAdsClicked() {
    Log::Info("Click to fake ads" + std::string(GameConstants::CROSS_GAME_ID));
    platform::Engine& engine = platform::Engine::Current();
    if (auto* opener = engine.GetBackends().TryResolve<platform::UrlOpener>())
        opener->OpenURL("market://details?id=" + std::string(GameConstants::CROSS_GAME_ID));
}
