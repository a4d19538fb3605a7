#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "data/GunCasing.h"
#include "gun/ShotVariety.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/base/Math.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineHandle.h"

namespace platform {
struct Prefab;
struct Sprite;
}  // namespace platform

struct GunConfig;

// Throws a firearm's spent cases out of its ejection port: each flies up and back along an arc,
// spinning, bounces on the bottom of the screen, lies a moment and fades. The landing plays the
// casing's sound, one of its variations dealt as the shots' are, at the moment the case touches
// the floor on the audio clock: a case falls freely between two frames, so the moment is known
// ahead, and a landing due before the next frame is started at its own sample. The cases are pooled
// objects in a fixed set of slots, so a shot allocates nothing and a long burst keeps at most
// MAX_CASINGS alive, the oldest lying on the floor recycled first. When a case leaves follows the
// gun's action: at the shot, at the pump's moment after it, or all together at the reload for a
// revolver's cylinder.
class CasingEjector : public platform::Component {
public:
    // More than the fastest gun has in the air at once: 50 shots a second, each case up to
    // nine tenths of a second in flight on the tallest screen.
    static constexpr size_t MAX_CASINGS = 64;
    // In world units (100 reference pixels) and seconds.
    static constexpr float GRAVITY = -35.0f;
    static constexpr float PUMP_DELAY = 0.3f;
    static constexpr float REST_TIME = 1.5f;
    static constexpr float FADE_TIME = 0.5f;
    static constexpr int MAX_BOUNCES = 3;
    static constexpr int SORTING_ORDER = 2;
    // A case turns faster than a step of this many a turn between two frames, so it is drawn
    // at the nearest step, from turned copies made once, which the software renderer copies many
    // times faster than it turns a picture.
    static constexpr int SPIN_STEPS = 32;
    // How far ahead of its moment a landing is started: more than a frame at 20 a second. A
    // frame later than that plays its landing at once.
    static constexpr double LANDING_AHEAD = 0.06;

    // Set in the template: the case's object, a sprite renderer the kind's picture is put in.
    const platform::Prefab* casingTemplate = nullptr;

    // Sets the ejector up for a gun whose picture `gunVisual` draws; what it had out is cleared.
    void Init(const GunConfig& gunConfig, const platform::SpriteRenderer* gunVisual);
    // A shot was fired; `fireDelay` is the time to the next one, which the pump beats.
    void OnShot(float fireDelay);
    // The gun was reloaded: the cases a cylinder or the barrels kept drop out together.
    void OnReload();
    // Gives every case back to the pool and forgets the kept ones.
    void Clear();

    // The cases on screen, in flight or lying.
    size_t CasesOut() const;
    // The cases kept in the gun until the reload.
    size_t CasesKept() const;
    // The cases that have touched the floor since Init.
    int64_t Landings() const { return _landings; }

    void BindFields(platform::FieldBinder& fields) override;

protected:
    void OnUpdate(float deltaSeconds) override;
    // A case lying still needs no frame of its own until it starts to fade, which a routine
    // wakes the loop for.
    bool NeedsNextFrame() const override { return _moving && !_allResting; }

private:
    enum class State : uint8_t { Free, Kept, Pending, Flying, Lying };
    // A case's place and speed are the world's: up is up on the screen, whatever turns the gun.
    struct Casing {
        State state = State::Free;
        platform::Ref<platform::GameObject> object;
        platform::Ref<platform::SpriteRenderer> renderer;
        platform::Vec2 position;
        platform::Vec2 velocity;
        float angle = 0;
        float spin = 0;
        float timer = 0;
        // On the engine's clock: the rest is timed by it, not by the frames, which are few while
        // the case lies still.
        double landedAt = 0;
        int bounces = 0;
        bool landingStarted = false;
        uint32_t order = 0;
    };
    struct Throw {
        platform::Vec2 speedX;  // the range of its horizontal speed
        platform::Vec2 speedY;
        float spin = 0;
    };

    Casing& Claim(State state);
    void Release(Casing& casing);
    void Launch(Casing& casing, const Throw& how);
    void Fly(Casing& casing, float dt, const platform::Affine2D& worldToGun);
    void Land(Casing& casing);
    void StartLandingIfDue(Casing& casing);
    double TimeToFloor(const Casing& casing) const;
    static void Place(const Casing& casing, float alpha, const platform::Affine2D& worldToGun);
    platform::Affine2D WorldToGun() const;
    platform::Vec2 PortInWorld() const;
    float FloorInWorld() const;
    float LandingHeight() const;
    float NextUnit();
    float Between(platform::Vec2 range) { return range.x + (range.y - range.x) * NextUnit(); }
    void PlayLanding(platform::StartIn start);
    void KeepMoving(bool moving);
    // Every case out lies still: no frame is asked for until the first of them fades.
    void RestUntil(double fadeStart);
    static platform::Routine WakeForFade(platform::Ref<CasingEjector> self, double wait);

    std::array<Casing, MAX_CASINGS> _casings{};
    const GunConfig* _gunConfig = nullptr;
    const platform::SpriteRenderer* _gunVisual = nullptr;
    const platform::Sprite* _sprite = nullptr;
    platform::Vec2 _size;
    ShotVariety _landingVariety{0x2545f491u};
    uint32_t _random = 0x6d2b79f5u;
    uint32_t _nextOrder = 0;
    int64_t _landings = 0;
    bool _moving = false;
    bool _allResting = false;
    platform::RoutineHandle _fadeWake;
};
