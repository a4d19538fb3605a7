#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "gun/CameraPreview.h"
#include "gun/FireTrigger.h"
#include "gun/GunController.h"
#include "gun/HandAnimation.h"
#include "gun/ShakeToFire.h"
#include "platform/base/Math.h"
#include "platform/messaging/SubscriptionToken.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineHandle.h"
#include "views/GunScreen.h"

namespace platform {
class ColorPicker;
class GameObject;
class Localize;
class Progressor;
class RawImage;
class RoutineScheduler;
class Text;
class UIButton;
class UIToggle;
class UIView;
struct Prefab;
}  // namespace platform

class GameDataController;
struct GunConfig;

// The gun screen: it spawns the chosen gun, fires it while a finger is on the fire area, shows
// its energy, offers the reload when it runs dry, and hosts the hint, the two-step tutorial hand,
// the overlay toggle, the stun guns' colour picker and the camera preview behind the gun.
//
// A press fires at once (the gun's own rate limit still decides), so no tap is lost and the
// first shot is never late; the 20 Hz polling then keeps a held finger firing in the automatic
// mode and finishes a burst, each poll asking for every shot due since the one before. A gun with
// more than one fire mode shows a control that cycles through them; the choice is kept per gun with
// the player's data. Where the device has an accelerometer, a toggle lets a shake of the phone fire
// one shot; it starts off at every show.
class GunViewController : public platform::Component, public GunScreen {
public:
    static constexpr float PICKER_Y = -746.4f;
    static constexpr float PICKER_SHOWN_X = -100.0f;
    static constexpr float PICKER_HIDDEN_X = 100.0f;
    static constexpr float PICKER_SLIDE_SECONDS = 0.39f;
    static constexpr platform::Vec2 HAND_OFFSET{-0.75f, -0.6f};
    static constexpr float HAND_TURN = -90.0f;
    // The fire-mode control's caption: this prefix and the mode's name ("key_fire_mode_semi").
    static constexpr std::string_view FIRE_MODE_TERM_PREFIX = "key_fire_mode_";

    // Set in the screen's layout data.
    platform::GameObject* allGameUi = nullptr;
    platform::UIButton* backButton = nullptr;
    platform::UIButton* fireAera = nullptr;
    platform::UIToggle* hideUiButton = nullptr;
    platform::GameObject* energyUi = nullptr;
    platform::Progressor* energyProgressor = nullptr;
    platform::GameObject* bulletUi = nullptr;
    platform::Text* bulletCountText = nullptr;
    platform::ColorPicker* _colorPicker = nullptr;
    platform::UIToggle* colorPickToggle = nullptr;
    platform::Text* guildText = nullptr;
    const platform::Prefab* guildHandTemplate = nullptr;
    platform::UIToggle* showCamToggle = nullptr;
    platform::RawImage* _rawImage = nullptr;
    platform::UIButton* fireModeButton = nullptr;
    platform::Text* fireModeText = nullptr;
    platform::UIToggle* shakeToggle = nullptr;
    platform::UIToggle* favouriteToggle = nullptr;
    platform::UIToggle* suppressorToggle = nullptr;

    GunViewController();
    ~GunViewController() override;

    void Init(const GunConfig& gunConfig) override;
    void OnViewVisible();
    void OnHideView() {}
    void ActionOnReload();
    void RefreshGunEnergy();
    // The ten digits the bullet counter's numbers are drawn from, rasterised before the first
    // shot and kept while the counter shows, so that no count, however large the magazine,
    // rasterises anything at a shot.
    void PrepareBulletCounts();
    void ONGunFired();
    void OutOfEnergyAction();
    // Asks the gun for up to `shots` of the shots due (ALL_SHOTS_DUE for every one).
    void Fire(int shots);
    void TurnOffTut();
    bool CheckIsPlayTut1() const;
    void OnChangeColor(platform::Color color);
    // The gun's next fire mode, shown and remembered.
    void CycleFireMode();

    GunController* CurrentGun() const { return _gunController.Get(); }
    const GunConfig* CurrentConfig() const { return _gunConfig; }
    bool IsFiring() const { return _isFire; }
    bool IsActive() const { return _active; }
    FireMode CurrentFireMode() const { return _trigger.Mode(); }
    bool IsShakeToFireOn() const { return _shake.IsOn(); }
    // The tutorial hand while it is present (spawned, not destroyed, its animation switched on).
    HandAnimation* Hand() const;
    // The camera preview behind the gun, made with this screen.
    CameraPreview* Preview() const { return _cameraPreview.Get(); }

    void BindFields(platform::FieldBinder& fields) override;

protected:
    void OnCreated() override;
    void OnFirstActivated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    static void SetObjectActive(platform::GameObject* object, bool active);

    // The screen itself (GunViewController.cpp).
    void WireView();
    void OnBack();
    void WireOverlayToggle();
    void ShowOverlay();
    void HideOverlay();

    // Firing (GunViewFiring.cpp).
    void WireFiring();
    static platform::Routine Polling(platform::Ref<GunViewController> self, float period);
    void OnFirePressed();
    void OnFireReleased();
    // The gun hears of a release that a burst held back.
    void DeliverHeldTapUp(bool due);
    void FireOnShake();
    void ApplyFireMode(FireMode mode);
    void ShowFireMode();

    // The tutorial hand and the hint (GunViewTutorialHand.cpp).
    void ShowHint(const GunConfig& gunConfig, bool used);
    void StartTutorial(GameDataController& data);
    void AdvanceTutorialOnPress();
    void SpawnHand();
    void PlaceHandAtCamToggle();
    void StartCameraTutorialTimer();

    // The colour picker (GunViewColorPicker.cpp).
    void WireColorPicker();
    void ShowColorPicker();
    void HideColorPicker();
    void SetUpColorPicker(bool stun);
    void SlidePicker(float x);

    // Shake to fire (GunViewShakeToFire.cpp).
    void WireShakeToFire();
    void ShakeToFireOn();
    void ShakeToFireOff();

    // The favourite star (GunViewFavourite.cpp).
    void WireFavourite();
    void ShowFavourite(const GameDataController& data, const GunConfig& gun);
    void FavouriteOn();
    void FavouriteOff();
    void ChangeFavourite(bool isFavourite);

    // The suppressor toggle (GunViewSuppressor.cpp).
    void WireSuppressor();
    void ShowSuppressor(const GameDataController& data, const GunConfig& gun);
    void SuppressorOn();
    void SuppressorOff();
    void ChangeSuppressor(bool isOn);

    platform::Ref<GunController> _gunController;
    const GunConfig* _gunConfig = nullptr;
    platform::Ref<platform::UIView> _viewRef;
    bool _isFire = false;
    bool _isShowGuildText = false;
    const float _timeBetween2Tick = 0.05f;
    platform::RoutineScheduler* _timing = nullptr;
    platform::RoutineHandle _timeCounterHandle;
    bool _active = false;
    bool _begin = false;
    platform::Ref<CameraPreview> _cameraPreview;
    platform::Ref<HandAnimation> _guildHandInstance;
    std::vector<platform::SubscriptionToken> _subscriptionTokens;
    platform::Localize* _guildTextLocalize = nullptr;
    FireTrigger _trigger;
    platform::Localize* _fireModeLocalize = nullptr;
    ShakeToFire _shake;
};
