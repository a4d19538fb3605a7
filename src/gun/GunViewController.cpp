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
#include "platform/render/SpriteRenderer.h"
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

using platform::Log;
using platform::LogColor;

namespace {

void SetActive(platform::GameObject* object, bool active) {
    if (object)
        object->SetActive(active);
}

}  // namespace

GunViewController::GunViewController() = default;

GunViewController::~GunViewController() = default;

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
}

// The preview is made here rather than in the layout data, from the toggle and the picture the
// layout gives this screen.
void GunViewController::OnCreated() {
    CameraPreview& preview = GetGameObject().AddComponent<CameraPreview>(showCamToggle, _rawImage);
    platform::Ref<GunViewController> self(this);
    preview.AddTutorialStepEnded([self] {
        if (self)
            self->TurnOffTut();
    });
    _cameraPreview = &preview;
}

void GunViewController::OnFirstActivated() {
    _timing = &GameSingleton::Instance().GameTiming();
    _timeCounterHandle = _timing->Start(Polling(this, _timeBetween2Tick));

    platform::Ref<GunViewController> self(this);
    _viewRef = GetComponent<platform::UIView>();
    if (_viewRef) {
        _viewRef->ShowStarted().Add([self] {
            if (self)
                self->OnViewVisible();
        });
        _viewRef->HideStarted().Add([self] {
            if (self)
                self->OnHideView();
        });
        if (backButton) {
            backButton->AddPointerUp([self] {
                if (!self)
                    return;
                self->GetEngine().GetServices().Resolve<SimpleViewController>().OpenView(
                    GameConstants::SELECT_GUN_VIEW_NAME);
                if (self->_viewRef)
                    self->_viewRef->Hide(platform::Transition::Instant);
            });
        }
    }
    if (hideUiButton) {
        hideUiButton->AddTurnedOn([self] {
            if (!self)
                return;
            Log::Info("Show UI!");
            SetActive(self->allGameUi, true);
            if (self->_gunConfig && self->_gunConfig->type == GunType::SPECIAL)
                SetActive(self->bulletUi, true);
        });
        hideUiButton->AddTurnedOff([self] {
            if (!self)
                return;
            Log::Info("Hide UI!");
            SetActive(self->allGameUi, false);
            if (self->_gunConfig && self->_gunConfig->type == GunType::SPECIAL)
                SetActive(self->bulletUi, false);
        });
    }
    if (colorPickToggle) {
        colorPickToggle->AddTurnedOn([self] {
            if (!self)
                return;
            Log::Info("Show Color Picker!");
            self->SlidePicker(PICKER_SHOWN_X);
        });
        colorPickToggle->AddTurnedOff([self] {
            if (!self)
                return;
            Log::Info("Hide UI!");
            self->SlidePicker(PICKER_HIDDEN_X);
        });
    }
    if (fireAera) {
        fireAera->AddPointerDown([self] {
            if (self)
                self->OnFirePressed();
        });
        fireAera->AddPointerUp([self] {
            if (self)
                self->OnFireReleased();
        });
    }
    if (fireModeButton) {
        fireModeButton->AddClick([self] {
            if (self)
                self->CycleFireMode();
        });
    }
    if (shakeToggle) {
        shakeToggle->AddTurnedOn([self] {
            if (self)
                self->_shakeToFire = true;
        });
        shakeToggle->AddTurnedOff([self] {
            if (self)
                self->_shakeToFire = false;
        });
    }
    if (colorPickToggle)
        colorPickToggle->SetIsOn(false);
    if (_colorPicker) {
        _colorPicker->AddColorChanged([self](platform::Color color) {
            if (self)
                self->OnChangeColor(color);
        });
    }
}

platform::Routine GunViewController::Polling(platform::Ref<GunViewController> self, float period) {
    co_await platform::WaitFrames{1};
    while (self) {
        co_await platform::WaitSeconds{period};
        if (!self || !self->_active)
            continue;
        if (self->_trigger.WantsShot(self->_isFire))
            self->Fire();
        self->WatchShake();
    }
}

void GunViewController::Fire() {
    if (GunController* gun = _gunController.Get())
        gun->Fire();
}

void GunViewController::OnFirePressed() {
    _isFire = true;
    if (_isShowGuildText) {
        SetActive(energyUi, true);
        if (guildText)
            guildText->GetGameObject().SetActive(false);
        _isShowGuildText = false;
    }
    if (Hand()) {
        if (CheckIsPlayTut1() || _begin) {
            TurnOffTut();
        } else {
            _begin = true;
            PlaceHandAtCamToggle();
            StartCameraTutorialTimer();
        }
    }
    // The press shoots at once instead of waiting for the next poll, so a tap shorter than the
    // polling period still fires and the first shot is not late.
    _trigger.Press();
    if (_active)
        Fire();
}

void GunViewController::OnFireReleased() {
    _isFire = false;
    if (_trigger.Release() == FireTrigger::TapUp::Later)
        return;
    if (GunController* gun = _gunController.Get())
        gun->OnTapUp();
}

void GunViewController::DeliverHeldTapUp(bool due) {
    if (!due)
        return;
    if (GunController* gun = _gunController.Get())
        gun->OnTapUp();
}

void GunViewController::WatchShake() {
    if (_shakeToFire && _accelerometer &&
        _shakeDetector.OnReading(_accelerometer->Read(), GetEngine().GetClock().Now())) {
        FireOnShake();
    }
}

void GunViewController::FireOnShake() {
    GunController* gun = _gunController.Get();
    // A popup over the screen (the reload offer, above all) keeps the trigger as it keeps the
    // finger: a shake then would only stack the reload offer again.
    if (!gun || PopupStacks::HasPopupBeingShown())
        return;
    Log::Info("Shake to fire");
    gun->Fire();
    // A shake is a tap of its own: unless a finger or a burst is still at work, the next shake
    // or press may shoot at once.
    if (!_isFire && _trigger.BurstShotsLeft() == 0)
        gun->OnTapUp();
}

void GunViewController::CycleFireMode() {
    if (!_gunConfig)
        return;
    const FireMode next = NextFireMode(_gunConfig->fireModes, _trigger.Mode());
    GetEngine().GetServices().Resolve<GameDataController>().OnFireModeChange(_gunConfig->id, next);
    Log::Info("Fire mode " + std::string(FireModeName(next)));
    ApplyFireMode(next);
}

void GunViewController::ApplyFireMode(FireMode mode) {
    DeliverHeldTapUp(_trigger.SetMode(mode));
    ShowFireMode();
}

void GunViewController::ShowFireMode() {
    const bool choice = _gunConfig && _gunConfig->fireModes.size() > 1;
    if (fireModeButton)
        fireModeButton->GetGameObject().SetActive(choice);
    if (!fireModeText)
        return;
    if (!_fireModeLocalize)
        _fireModeLocalize = fireModeText->GetComponent<platform::Localize>();
    if (_fireModeLocalize)
        _fireModeLocalize->SetTerm(std::string(FIRE_MODE_TERM_PREFIX) +
                                   std::string(FireModeName(_trigger.Mode())));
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
    const bool used = data.IsGunUsed(gunConfig.id);
    SetActive(energyUi, used);
    if (guildText) {
        guildText->GetGameObject().SetActive(!used);
        if (!_guildTextLocalize)
            _guildTextLocalize = guildText->GetComponent<platform::Localize>();
        if (_guildTextLocalize) {
            _guildTextLocalize->SetTerm(std::string(gunConfig.type == GunType::STUN
                                                        ? GameConstants::TAP_TO_SHOCK
                                                        : GameConstants::TAP_TO_FIRE));
        }
    }
    _isShowGuildText = !used;

    if (data.IsPlayTut() && !data.IsPlayTut1()) {
        _begin = true;
        SpawnHand();
        if (HandAnimation* hand = _guildHandInstance.Get()) {
            hand->GetGameObject().SetActive(true);
            PlaceHandAtCamToggle();
        }
        StartCameraTutorialTimer();
    } else if (!data.IsPlayTut()) {
        SpawnHand();
        data.IsPlayTut(true);
    }

    platform::Ref<GunViewController> self(this);
    _gunController->OutOfEnergyAction([self] {
        if (self)
            self->OutOfEnergyAction();
    });
    _gunController->ONFire([self] {
        if (self)
            self->ONGunFired();
    });
    _gunController->Init(gunConfig);
    PrepareBulletCounts();
    ApplyFireMode(data.GetFireMode(gunConfig));
    _accelerometer = engine.GetBackends().TryResolve<platform::Accelerometer>();
    if (shakeToggle)
        shakeToggle->GetGameObject().SetActive(_accelerometer != nullptr);

    const bool stun = gunConfig.type == GunType::STUN;
    if (energyProgressor)
        energyProgressor->GetGameObject().SetActive(stun);
    SetActive(bulletUi, gunConfig.type == GunType::SPECIAL);
    if (colorPickToggle) {
        colorPickToggle->GetGameObject().SetActive(stun);
        colorPickToggle->SetIsOn(false);
    }
    if (_colorPicker) {
        _colorPicker->GetGameObject().SetActive(stun);
        if (stun)
            SlidePicker(PICKER_HIDDEN_X);
    }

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
    platform::Ref<GunViewController> self(this);
    _subscriptionTokens.clear();
    _subscriptionTokens.push_back(hub.Subscribe<ReloadGunEvent>([self](const ReloadGunEvent&) {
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
    std::vector<std::string> counts;
    const GunController* gun = _gunController.Get();
    if (gun && _gunConfig && _gunConfig->type != GunType::STUN) {
        const int32_t load = gun->CurrentEnergy();
        for (int32_t count = load; count >= 0 && load - count < PREPARED_BULLET_COUNTS; --count)
            counts.push_back(std::to_string(count));
    }
    bulletCountText->SetUpcomingTexts(std::move(counts));
}

void GunViewController::ONGunFired() {
    DeliverHeldTapUp(_trigger.OnShot());
    RefreshGunEnergy();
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

void GunViewController::OnChangeColor(platform::Color color) {
    if (GunController* gun = _gunController.Get())
        gun->OnColorChange(color);
}

bool GunViewController::CheckIsPlayTut1() const {
    return GetEngine().GetServices().Resolve<GameDataController>().IsPlayTut1();
}

HandAnimation* GunViewController::Hand() const {
    HandAnimation* hand = _guildHandInstance.Get();
    return hand && hand->isActive ? hand : nullptr;
}

void GunViewController::SpawnHand() {
    if (!guildHandTemplate)
        return;
    platform::GameObject* hand = GetEngine().GetPool().Spawn(*guildHandTemplate, nullptr);
    _guildHandInstance = hand ? hand->GetComponent<HandAnimation>() : nullptr;
}

void GunViewController::PlaceHandAtCamToggle() {
    HandAnimation* hand = _guildHandInstance.Get();
    if (!hand || !showCamToggle)
        return;
    // The toggle lives on a canvas (reference pixels); the hand is a world sprite.
    const platform::Vec3 toggle = showCamToggle->GetTransform().Position();
    const float unit = platform::SpriteRenderer::kPixelsPerUnit;
    platform::Transform& transform = hand->GetTransform();
    transform.SetPosition({toggle.x / unit + HAND_OFFSET.x, toggle.y / unit + HAND_OFFSET.y, 0});
    transform.RotateAroundWorldZ(HAND_TURN);
}

void GunViewController::StartCameraTutorialTimer() {
    if (CameraPreview* preview = _cameraPreview.Get())
        preview->StartCameraTutorialTimer();
}

void GunViewController::TurnOffTut() {
    if (HandAnimation* hand = Hand()) {
        hand->Stop();
        GetEngine().GetPool().Recycle(hand->GetGameObject());
    }
}

void GunViewController::SlidePicker(float x) {
    if (!_colorPicker)
        return;
    if (platform::RectTransform* rect = _colorPicker->GetGameObject().GetRectTransform()) {
        GetEngine().GetTweens().Kill(rect);
        GetEngine().GetTweens().AnchoredPosition(*rect, {x, PICKER_Y}, PICKER_SLIDE_SECONDS);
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
