#include "gun/GunViewController.h"

#include <string>

#include "analytics/AnalyticHelper.h"
#include "core/GameConstants.h"
#include "core/GameEvents.h"
#include "core/GameSingleton.h"
#include "data/GameDataController.h"
#include "data/GunConfig.h"
#include "platform/assets/FieldBinder.h"
#include "platform/assets/Templates.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/device/Accelerometer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectPool.h"
#include "platform/messaging/IMessageHub.h"
#include "platform/render/RawImage.h"
#include "platform/scene/Guarded.h"
#include "platform/text/Localize.h"
#include "platform/text/Text.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/Progressor.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIPopup.h"
#include "platform/ui/UIToggle.h"
#include "platform/ui/UIView.h"
#include "popups/HideCurrent.h"
#include "popups/KeepCurrent.h"
#include "popups/PopupStacks.h"
#include "popups/RatePopup.h"
#include "popups/ReloadPopup.h"
#include "views/SimpleViewController.h"

// The screen's life: its wiring, the gun's set-up, the energy shown, the reload offer. Firing,
// the tutorial hand, the colour picker and shake to fire have files of their own.

using platform::Log;
using platform::LogColor;

GunViewController::GunViewController() = default;

GunViewController::~GunViewController() = default;

void GunViewController::SetObjectActive(platform::GameObject* object, bool active) {
    if (object)
        object->SetActive(active);
}

void GunViewController::BindFields(platform::FieldBinder& fields) {
    fields.Bind("allGameUi", allGameUi);
    fields.Bind("backButton", backButton);
    fields.Bind("fireAera", fireAera);
    fields.Bind("hideUiButton", hideUiButton);
    fields.Bind("energyUi", energyUi);
    fields.Bind("energyProgressor", energyProgressor);
    fields.Bind("bulletUi", bulletUi);
    fields.Bind("bulletCountText", bulletCountText);
    fields.Bind("_colorPicker", _colorPicker);
    fields.Bind("colorPickToggle", colorPickToggle);
    fields.Bind("guildText", guildText);
    fields.Bind("guildHandTemplate", guildHandTemplate);
    fields.Bind("showCamToggle", showCamToggle);
    fields.Bind("_rawImage", _rawImage);
    fields.Bind("fireModeButton", fireModeButton);
    fields.Bind("fireModeText", fireModeText);
    fields.Bind("shakeToggle", shakeToggle);
    fields.Bind("favouriteToggle", favouriteToggle);
    fields.Bind("suppressorToggle", suppressorToggle);
}

// The preview is made here rather than in the layout data, from the toggle and the picture the
// layout gives this screen.
void GunViewController::OnCreated() {
    CameraPreview& preview = GetGameObject().AddComponent<CameraPreview>(showCamToggle, _rawImage);
    preview.AddTutorialStepEnded(platform::Guarded(this, &GunViewController::TurnOffTut));
    _cameraPreview = &preview;
}

void GunViewController::OnFirstActivated() {
    _timing = &GameSingleton::Instance().GameTiming();
    _timeCounterHandle = _timing->Start(Polling(this, _timeBetween2Tick));

    WireView();
    WireOverlayToggle();
    WireColorPicker();
    WireFiring();
    WireShakeToFire();
    WireFavourite();
    WireSuppressor();
}

void GunViewController::WireView() {
    _viewRef = GetComponent<platform::UIView>();
    if (!_viewRef)
        return;
    _viewRef->ShowStarted().Add(platform::Guarded(this, &GunViewController::OnViewVisible));
    _viewRef->HideStarted().Add(platform::Guarded(this, &GunViewController::OnHideView));
    if (backButton)
        backButton->AddPointerUp(platform::Guarded(this, &GunViewController::OnBack));
}

void GunViewController::OnBack() {
    GetEngine().GetServices().Resolve<SimpleViewController>().OpenView(
        GameConstants::SELECT_GUN_VIEW_NAME);
    if (_viewRef)
        _viewRef->Hide(platform::Transition::Instant);
}

void GunViewController::WireOverlayToggle() {
    if (!hideUiButton)
        return;
    hideUiButton->AddTurnedOn(platform::Guarded(this, &GunViewController::ShowOverlay));
    hideUiButton->AddTurnedOff(platform::Guarded(this, &GunViewController::HideOverlay));
}

void GunViewController::ShowOverlay() {
    Log::Info("Show UI!");
    SetObjectActive(allGameUi, true);
    if (_gunConfig && _gunConfig->type == GunType::SPECIAL)
        SetObjectActive(bulletUi, true);
}

void GunViewController::HideOverlay() {
    Log::Info("Hide UI!");
    SetObjectActive(allGameUi, false);
    if (_gunConfig && _gunConfig->type == GunType::SPECIAL)
        SetObjectActive(bulletUi, false);
}

void GunViewController::Init(const GunConfig& gunConfig) {
    platform::Engine& engine = GetEngine();
    _gunConfig = &gunConfig;
    if (GunController* previous = _gunController.Get()) {
        // Opened again without being hidden in between: the old gun goes back first.
        engine.GetPool().Recycle(previous->GetGameObject());
    }
    _gunController = nullptr;
    auto prefab = engine.GetTemplates().Find(gunConfig.TemplatePath());
    platform::GameObject* spawned =
        prefab ? engine.GetPool().Spawn(*prefab.Value(), nullptr) : nullptr;
    if (!prefab)
        platform::EngineLog::Error(prefab.Error());
    if (spawned)
        _gunController = spawned->GetComponent<GunController>();
    if (!_gunController) {
        Log::Error("Prefab of " + gunConfig.name + " error!");
        if (spawned)
            engine.GetPool().Recycle(*spawned);
        return;
    }

    auto& data = engine.GetServices().Resolve<GameDataController>();
    ShowHint(gunConfig, data.IsGunUsed(gunConfig.id));
    StartTutorial(data);

    _gunController->OutOfEnergyAction(
        platform::Guarded(this, &GunViewController::OutOfEnergyAction));
    _gunController->ONFire(platform::Guarded(this, &GunViewController::ONGunFired));
    _gunController->Init(gunConfig);
    PrepareBulletCounts();
    ApplyFireMode(data.GetFireMode(gunConfig));
    ShowFavourite(data, gunConfig);
    ShowSuppressor(data, gunConfig);
    _shake.UseAccelerometer(engine.GetBackends().TryResolve<platform::Accelerometer>());
    if (shakeToggle)
        shakeToggle->GetGameObject().SetActive(_shake.HasAccelerometer());

    const bool stun = gunConfig.type == GunType::STUN;
    if (energyProgressor)
        energyProgressor->GetGameObject().SetActive(stun);
    SetObjectActive(bulletUi, gunConfig.type == GunType::SPECIAL);
    SetUpColorPicker(stun);

    UseGunEvent message(this);
    message.gunId = gunConfig.id;
    engine.GetServices().Resolve<platform::IMessageHub>().PublishAsync(message);
    engine.GetServices().Resolve<AnalyticHelper>().UseGunEvent(std::to_string(gunConfig.id));
}

void GunViewController::OnViewVisible() {
    Log::Info("OnViewVisible", LogColor::Green);
    _active = true;
    if (GunController* gun = _gunController.Get()) {
        gun->SetActive(true);
        gun->PlayChamberSound();
    }

    auto& hub = GetEngine().GetServices().Resolve<platform::IMessageHub>();
    _subscriptionTokens.clear();
    _subscriptionTokens.push_back(hub.Subscribe<ReloadGunEvent>(
        [self = platform::Ref<GunViewController>(this)](const ReloadGunEvent&) {
            if (self)
                self->ActionOnReload();
        }));

    RefreshGunEnergy();
    if (shakeToggle)
        shakeToggle->SetIsOn(false);
    if (CameraPreview* preview = _cameraPreview.Get())
        preview->OnScreenShown();
}

void GunViewController::RefreshGunEnergy() {
    const GunController* gun = _gunController.Get();
    if (!gun || !_gunConfig)
        return;
    if (_gunConfig->type == GunType::STUN) {
        if (energyProgressor)
            energyProgressor->PlayToProgress(gun->CurrentEnergyPercent());
    } else if (bulletCountText) {
        bulletCountText->SetText(std::to_string(gun->CurrentEnergy()));
    }
}

void GunViewController::PrepareBulletCounts() {
    if (!bulletCountText)
        return;
    std::vector<std::string> digits;
    if (_gunConfig && _gunConfig->type != GunType::STUN) {
        for (char digit = '0'; digit <= '9'; ++digit)
            digits.emplace_back(1, digit);
    }
    bulletCountText->SetUpcomingTexts(std::move(digits));
}

void GunViewController::OutOfEnergyAction() {
    _isFire = false;
    DeliverHeldTapUp(_trigger.Stop());
    if (!_gunConfig)
        return;
    platform::Engine& engine = GetEngine();
    engine.GetServices().Resolve<AnalyticHelper>().ReloadGunEvent(std::to_string(_gunConfig->id));
    platform::UIPopup* popup =
        platform::UIPopup::GetPopup(engine, GameConstants::POPUP_RELOAD_NAME);
    if (!popup)
        return;
    if (auto* reload = popup->GetComponent<ReloadPopup>()) {
        static constexpr std::string_view STUN_KEYS[] = {GameConstants::OUT_OF_ENERGY_TEXT,
                                                         GameConstants::OUT_OF_ENERGY_CONTENT_TEXT,
                                                         GameConstants::RECHARGE_TEXT};
        static constexpr std::string_view FIREARM_KEYS[] = {GameConstants::OUT_OF_AMMO_TEXT,
                                                            GameConstants::OUT_OF_AMMO_CONTENT_TEXT,
                                                            GameConstants::RELOAD_TEXT};
        reload->SetKeyTerm(_gunConfig->type == GunType::STUN ? STUN_KEYS : FIREARM_KEYS);
        reload->SetGunVisual(*_gunConfig);
    }
    static const HideCurrent hideCurrent;
    PopupStacks::AddPopupToStack(*popup, hideCurrent, PopupStacks::POPUP_SORTING_ORDER,
                                 PopupStacks::NONE_CATEGORY);
}

void GunViewController::ActionOnReload() {
    if (GunController* gun = _gunController.Get())
        gun->ReFillEnergy();
    RefreshGunEnergy();
    platform::Engine& engine = GetEngine();
    if (engine.GetServices().Resolve<GameDataController>().IsShowRatingPopup())
        return;
    if (platform::UIPopup* popup =
            platform::UIPopup::GetPopup(engine, GameConstants::POPUP_RATE_NAME)) {
        static const KeepCurrent keepCurrent;
        PopupStacks::AddPopupToStack(*popup, keepCurrent, PopupStacks::POPUP_SORTING_ORDER,
                                     PopupStacks::NONE_CATEGORY);
    }
}

void GunViewController::OnDisabled() {
    Log::Info("OnDisable", LogColor::Red);
    platform::Engine& engine = GetEngine();
    if (_active) {
        if (auto* sound = engine.GetBackends().TryResolve<platform::SoundPlayer>())
            sound->StopAll();
    }
    _active = false;
    _isFire = false;
    DeliverHeldTapUp(_trigger.Stop());
    if (GunController* gun = _gunController.Get()) {
        gun->RecycleEffects();
        engine.GetPool().Recycle(gun->GetGameObject());
    }
    // Forgotten once it is back, so a second disabling cannot give it back again (which would
    // destroy it).
    _gunController = nullptr;
    for (platform::SubscriptionToken& token : _subscriptionTokens)
        token.Dispose();
    if (HandAnimation* hand = _guildHandInstance.Get()) {
        if (hand->isActive)
            hand->Stop();
        engine.GetPool().Recycle(hand->GetGameObject());
    }
    if (CameraPreview* preview = _cameraPreview.Get())
        preview->OnScreenDisabled();
}

void GunViewController::OnDestroyed() {
    if (_timing && _timeCounterHandle.IsValid())
        _timing->Stop(_timeCounterHandle);
}
