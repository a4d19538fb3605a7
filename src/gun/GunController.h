#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "data/FireMode.h"
#include "gun/CasingEjector.h"
#include "gun/FxInstance.h"
#include "gun/RecoilMotion.h"
#include "gun/ReloadMotion.h"
#include "gun/ShotVariety.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineHandle.h"
#include "platform/time/Tweens.h"

namespace platform {
class GameObject;
class RoutineScheduler;
class SpriteRenderer;
struct Prefab;
}  // namespace platform

struct GunConfig;

// Makes one gun fire: it owns the gun's energy, its rate limit and the short-lived effects of
// each shot, which come from the object pool and age on a 20 Hz tick. It sits on every gun
// template.
//
// The rate limit is a time on the engine's clock, not a count of ticks: the time the next shot
// is due. A call to Fire starts the sound of every shot due before the next poll can come, each
// scheduled on the audio clock at the shot's own time, and fires the shots whose time has come
// (their energy, effects and bridge calls); so automatic fire keeps its rate to the sample
// whatever the poll or frame rate, several shots a poll when the rate is high, and a late poll
// makes up every shot that fell due since the one before. A release fires the shots already
// sounding and cancels those still ahead, sound and all.
class GunController : public platform::Component {
public:
    static constexpr float FX_LIFE_TIME = 0.5f;
    static constexpr float FLASH_LIFE_TIME = 0.1f;
    static constexpr float SHAKE_ANGLE = -3.0f;
    static constexpr float SHAKE_DURATION = 0.05f;
    static constexpr platform::Color DEFAULT_COLOR{1, 1, 1, 0.4f};
    // With a suppressor on, the flame and the flash are this much of their size.
    static constexpr float SUPPRESSED_FLASH_SCALE = 0.45f;
    // How far ahead of its time a shot's sound is scheduled: one poll of the gun screen, so that
    // a shot due between two polls still sounds at its own time.
    static constexpr double SCHEDULE_AHEAD = 0.05;
    // Shots scheduled and not yet fired: a poll's worth at the fastest rate, 100 a second.
    static constexpr int MAX_PENDING_SHOTS = 8;
    // A rate limit this far behind the clock is not made up: the gun was not being fired (the
    // screen was away or the trigger let go), and the next shot is the first of a new press.
    static constexpr double MAX_CATCH_UP = 0.25;

    // Set in the template.
    platform::SpriteRenderer* gunVisual = nullptr;
    platform::GameObject* fxPosition = nullptr;
    platform::GameObject* flashFxPosition = nullptr;
    const platform::Prefab* flashFxTemplate = nullptr;
    // Drawn on the muzzle while a suppressor is on; only firearms' templates have one.
    platform::SpriteRenderer* suppressorVisual = nullptr;

    void Init(const GunConfig& gunConfig);
    void OutOfEnergyAction(std::function<void()> action) { _outOfEnergyAction = std::move(action); }
    void ONFire(std::function<void()> action) { _onFire = std::move(action); }

    // The shots due, up to `maxShots` (ALL_SHOTS_DUE for every one), those already scheduled
    // counting: one unit of energy, the effects, the sound and the bridge calls each, the sound
    // one of the gun's shot variations, shuffled, at a slightly random gain. The first shot
    // after the rate limit was cleared sounds at once. An empty gun never shoots: it clicks dry
    // and runs the out-of-energy action again, so a press on an empty gun brings the reload
    // offer back.
    void Fire(int maxShots = 1);
    // The finger let go: the shots already sounding are fired, those scheduled later are
    // cancelled with their sounds, and the rate limit clears, so the next press may shoot at
    // once.
    void OnTapUp();
    // Fills the gun and plays its reload sound.
    void ReFillEnergy();
    // The sound of the gun being made ready, when its screen opens.
    void PlayChamberSound();
    void OnColorChange(platform::Color color) { _cacheColor = color; }
    void SetActive(bool isActive);
    // Screws the suppressor on or off: the suppressed shots play, the flash is smaller and the
    // can is drawn on the muzzle, from the next shot on, a burst's already scheduled ones too. A
    // gun that takes none stays as it is.
    void SetSuppressor(bool isOn);
    bool IsSuppressorOn() const { return _suppressorOn; }
    // Gives every effect still on screen back to the pool at once. The gun screen calls it as it
    // hides: a parked effect would otherwise come back with the gun and show a shot nobody fired.
    void RecycleEffects();

    float CurrentEnergyPercent() const {
        return _revEnergyValue * static_cast<float>(_currentEnergy);
    }
    int32_t CurrentEnergy() const { return _currentEnergy; }

    const GunConfig* Config() const { return _gunConfig; }
    float FireDelay() const { return _fireDelay; }
    // When the next shot's sound is due on the engine's clock; none when the rate limit is clear.
    std::optional<double> NextShotDue() const { return _nextShotDue; }
    // The shots whose sound is scheduled and that are not fired yet.
    int PendingShots() const { return _pendingCount; }
    platform::Color CacheColor() const { return _cacheColor; }
    const std::vector<FxInstance>& FxInstances() const { return _fxInstances; }

    void BindFields(platform::FieldBinder& fields) override;

protected:
    void OnCreated() override;
    void OnFirstActivated() override;
    void OnEnabled() override { _active = true; }
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    static platform::Routine TimeCounter(platform::Ref<GunController> self, float period);
    void Tick();
    platform::GameObject* SpawnFx(const platform::Prefab& prefab, platform::GameObject* under,
                                  float lifeTime);
    void Shake();
    void ResetShake();
    // The recoil's move, planned once a gun is set up so that a shot only starts a tween.
    void PlanKick(const GunConfig& gunConfig);
    void Kick();
    // The suppressor (GunControllerSuppressor.cpp).
    void PlaceSuppressor();
    // The shots scheduled in the `before` file and not sounding yet, started again in the
    // file the gun now shoots with.
    void ResoundPendingShots(const platform::AudioClip* before);
    const platform::AudioClip* SuppressedOr(size_t variation,
                                            const platform::AudioClip* plain) const;
    // The picture's size in world units, from the renderer or the sprite; zero when unknown.
    platform::Vec2 PictureUnits(const GunConfig& gunConfig) const;
    void PlaceEffectsAtMuzzle(const GunConfig& gunConfig);
    void PreloadSounds(const GunConfig& gunConfig);
    void ScheduleShots(double now, int maxShots);
    int FireShotsBefore(double time);
    void CancelPendingShots(double now);
    void Shoot();
    void PlaySound(const platform::AudioClip* clip, float volume = 1.0f,
                   platform::StartIn start = {});
    void PlayShotSound(platform::StartIn start);
    const platform::AudioClip* ShotSoundFile() const;
    double Now();

    const GunConfig* _gunConfig = nullptr;
    float _fireDelay = 0;
    std::optional<double> _nextShotDue;
    // The due times of the shots scheduled and not yet fired, earliest first.
    std::array<double, MAX_PENDING_SHOTS> _pendingShots{};
    int _pendingCount = 0;
    const float _timeBetween2TimeUpdate = 0.05f;
    platform::RoutineScheduler* _timing = nullptr;
    platform::RoutineHandle _timeCounterHandle;
    bool _active = false;
    std::vector<FxInstance> _fxInstances;
    int32_t _currentEnergy = 0;
    float _revEnergyValue = 0;
    std::function<void()> _outOfEnergyAction;
    std::function<void()> _onFire;
    platform::Color _cacheColor = DEFAULT_COLOR;
    ShotVariety _shotVariety;
    // The picture's angle in the template: every shake starts from it and comes back to it.
    platform::Vec3 _restingAngles;
    // Where the template puts the picture: every kick leaves from it and comes back to it.
    platform::Vec3 _restingPosition;
    // The kick's offset in the picture's parent, back along the barrel and across it.
    platform::Vec2 _kickBack;
    platform::Vec2 _kickAcross;
    float _kickLegSeconds = 0;
    float _shudderSide = 1;
    bool _suppressorOn = false;
    // How far past the muzzle point the effects start, along the barrel in the picture's pixels:
    // the suppressor's length while it is on.
    float _muzzleReach = 0;
    float _fxScale = 1;
    // Where the template puts the muzzle effect, for a gun whose catalogue entry has no muzzle.
    platform::Vec3 _templateFxPosition;
    // The template's ejector of spent cases, on the gun's own object; none in a bare template.
    platform::Ref<CasingEjector> _casings;
    platform::Ref<ReloadMotion> _reloadMotion;
};
