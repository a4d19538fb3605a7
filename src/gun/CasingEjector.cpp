#include "gun/CasingEjector.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "data/GunConfig.h"
#include "gun/PicturePoint.h"
#include "platform/assets/FieldBinder.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Templates.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectPool.h"
#include "platform/render/CanvasScene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/time/RoutineScheduler.h"

namespace {

// A case's drawn width and length in world units, the length along its picture's height.
platform::Vec2 SizeOf(CasingKind kind) {
    switch (kind) {
        case CasingKind::BrassRifle:
            return {0.22f, 0.8f};
        case CasingKind::PlasticHull:
            return {0.38f, 1.0f};
        case CasingKind::BrassPistol:
        case CasingKind::None:
            break;
    }
    return {0.2f, 0.46f};
}

// A case thrown out by the action leaves up and back over the shooter's shoulder; one dropped
// from a cylinder or the barrels falls almost straight down.
constexpr float kTurn = 360.0f;

}  // namespace

void CasingEjector::BindFields(platform::FieldBinder& fields) {
    fields.Bind("casingTemplate", casingTemplate);
}

void CasingEjector::Init(const GunConfig& gunConfig, const platform::SpriteRenderer* gunVisual) {
    Clear();
    _gunConfig = &gunConfig;
    _gunVisual = gunVisual;
    _landings = 0;
    _sprite = nullptr;
    const GunCasing& casing = gunConfig.casing;
    _size = SizeOf(casing.kind);
    _landingVariety.Reset(static_cast<int>(casing.landings.size()));
    if (casing.kind == CasingKind::None)
        return;
    const std::string path = "Sprites/Fx/Casing" + std::string(CasingKindName(casing.kind));
    auto sprite = GetEngine().GetResources().Load<platform::Sprite>(path);
    if (sprite)
        _sprite = sprite.Value();
    else
        platform::Log::Error("CasingEjector: " + sprite.Error() + "; the cases fly undrawn");
    // Decoded now, so that no landing reads a file.
    if (auto* sound = GetEngine().GetBackends().TryResolve<platform::SoundPlayer>()) {
        for (const platform::AudioClip& landing : casing.landings)
            sound->Preload(landing);
    }
}

void CasingEjector::OnShot(float fireDelay) {
    if (!_gunConfig || _gunConfig->casing.kind == CasingKind::None)
        return;
    switch (ReleaseOf(_gunConfig->casing.action)) {
        case CasingRelease::AtShot:
            Launch(Claim(State::Flying), {{-3.6f, -2.0f}, {8.0f, 10.0f}, 2.5f * kTurn});
            break;
        case CasingRelease::AfterShot: {
            Casing& casing = Claim(State::Pending);
            // The pump is worked before the next shot can come, however quick the gun.
            casing.timer = std::min(PUMP_DELAY, 0.6f * fireDelay);
            KeepMoving(true);
            break;
        }
        case CasingRelease::AtReload:
            Claim(State::Kept);
            break;
    }
}

void CasingEjector::OnReload() {
    for (Casing& casing : _casings) {
        if (casing.state == State::Kept)
            Launch(casing, {{-0.9f, 0.3f}, {-0.5f, 1.2f}, 0.8f * kTurn});
    }
}

void CasingEjector::Clear() {
    for (Casing& casing : _casings)
        Release(casing);
    KeepMoving(false);
}

size_t CasingEjector::CasesOut() const {
    return static_cast<size_t>(std::count_if(_casings.begin(), _casings.end(), [](const Casing& c) {
        return c.state == State::Flying || c.state == State::Lying;
    }));
}

size_t CasingEjector::CasesKept() const {
    return static_cast<size_t>(std::count_if(
        _casings.begin(), _casings.end(), [](const Casing& c) { return c.state == State::Kept; }));
}

// A free slot, or else the oldest lying case's, or else the oldest case's, which goes back to
// the pool first: a long burst takes the cases off the floor before any leaves the air unheard.
CasingEjector::Casing& CasingEjector::Claim(State state) {
    Casing* chosen = nullptr;
    const auto rank = [](const Casing& casing) { return casing.state == State::Lying ? 0 : 1; };
    for (Casing& casing : _casings) {
        if (casing.state == State::Free) {
            chosen = &casing;
            break;
        }
        if (!chosen || rank(casing) < rank(*chosen) ||
            (rank(casing) == rank(*chosen) && casing.order < chosen->order))
            chosen = &casing;
    }
    Release(*chosen);
    chosen->state = state;
    chosen->order = _nextOrder++;
    return *chosen;
}

void CasingEjector::Release(Casing& casing) {
    if (platform::GameObject* object = casing.object.Get())
        GetEngine().GetPool().Recycle(*object);
    casing = Casing{};
}

void CasingEjector::Launch(Casing& casing, const Throw& how) {
    casing.state = State::Flying;
    casing.position = PortInWorld();
    casing.velocity = {Between(how.speedX), Between(how.speedY)};
    casing.spin = how.spin * (0.6f + 0.8f * NextUnit()) * (NextUnit() < 0.5f ? -1.0f : 1.0f);
    casing.angle = 360.0f * NextUnit();
    casing.bounces = 0;
    casing.landingStarted = false;
    if (casingTemplate) {
        casing.object = GetEngine().GetPool().Spawn(*casingTemplate, &GetTransform());
        if (platform::GameObject* object = casing.object.Get())
            casing.renderer = object->GetComponentInChildren<platform::SpriteRenderer>();
        if (platform::SpriteRenderer* renderer = casing.renderer.Get()) {
            renderer->sprite = _sprite;
            renderer->size = _size;
            renderer->sortingOrder = SORTING_ORDER;
            renderer->spinSteps = SPIN_STEPS;
        }
    }
    Place(casing, 1, WorldToGun());
    StartLandingIfDue(casing);
    KeepMoving(true);
}

void CasingEjector::OnUpdate(float deltaSeconds) {
    bool moving = false;
    bool lying = false;
    double firstFade = 0;
    const double now = GetEngine().Time();
    const platform::Affine2D worldToGun = WorldToGun();
    for (Casing& casing : _casings) {
        switch (casing.state) {
            case State::Pending:
                casing.timer -= deltaSeconds;
                if (casing.timer <= 0)
                    Launch(casing, {{-2.8f, -1.4f}, {6.5f, 8.0f}, 1.5f * kTurn});
                moving = true;
                break;
            case State::Flying:
                Fly(casing, deltaSeconds, worldToGun);
                moving = true;
                break;
            case State::Lying: {
                // A lying case is left as it lies until it fades.
                const auto lain = static_cast<float>(now - casing.landedAt);
                if (lain >= REST_TIME + FADE_TIME) {
                    Release(casing);
                } else if (lain > REST_TIME) {
                    Place(casing, (REST_TIME + FADE_TIME - lain) / FADE_TIME, worldToGun);
                    moving = true;
                } else {
                    const double fade = casing.landedAt + REST_TIME;
                    firstFade = lying ? std::min(firstFade, fade) : fade;
                    lying = true;
                }
                break;
            }
            case State::Free:
            case State::Kept:
                break;
        }
    }
    if (!moving && lying) {
        RestUntil(firstFade);
        return;
    }
    KeepMoving(moving);
}

void CasingEjector::RestUntil(double fadeStart) {
    if (_allResting)
        return;
    _allResting = true;
    platform::RoutineScheduler& routines = GetEngine().GetRoutines();
    routines.Stop(_fadeWake);
    _fadeWake = routines.Start(WakeForFade(this, fadeStart - GetEngine().Time()));
}

platform::Routine CasingEjector::WakeForFade(platform::Ref<CasingEjector> self, double wait) {
    co_await platform::WaitSeconds{wait};
    if (self)
        self->_allResting = false;
}

// The fall is followed exactly, not step by step, so where a case is and when it lands do not
// depend on the frames that draw it.
void CasingEjector::Fly(Casing& casing, float dt, const platform::Affine2D& worldToGun) {
    casing.position = casing.position + casing.velocity * dt;
    casing.position.y += 0.5f * GRAVITY * dt * dt;
    casing.velocity.y += GRAVITY * dt;
    casing.angle += casing.spin * dt;
    const float floor = LandingHeight();
    if (casing.position.y <= floor && casing.velocity.y < 0) {
        casing.position.y = floor;
        Land(casing);
    }
    Place(casing, 1, worldToGun);
    StartLandingIfDue(casing);
}

// The first touch of the floor is heard; a landing not started ahead (the frame came too late
// for it) starts at once.
void CasingEjector::StartLandingIfDue(Casing& casing) {
    if (casing.landingStarted || casing.bounces > 0 || casing.state != State::Flying)
        return;
    const double due = TimeToFloor(casing);
    if (due > LANDING_AHEAD)
        return;
    casing.landingStarted = true;
    PlayLanding(platform::StartIn{due});
}

// When the case's free fall from where it is now meets the floor: the later root of
// y + vy t + g t^2 / 2 = floor; zero once it is there.
double CasingEjector::TimeToFloor(const Casing& casing) const {
    const double height = casing.position.y - LandingHeight();
    if (height <= 0)
        return 0;
    const double vy = casing.velocity.y;
    const double g = GRAVITY;
    return (vy + std::sqrt(vy * vy - 2 * g * height)) / -g;
}

// Each touch of the floor takes most of the case's fall and some of its run and spin; only the
// first is heard, the bounces after it being too small to matter against the next shots.
void CasingEjector::Land(Casing& casing) {
    if (casing.bounces == 0) {
        ++_landings;
        if (!casing.landingStarted) {
            casing.landingStarted = true;
            PlayLanding({});
        }
    }
    ++casing.bounces;
    casing.velocity = {casing.velocity.x * 0.55f, -casing.velocity.y * 0.35f};
    casing.spin *= -0.45f;
    if (casing.bounces >= MAX_BOUNCES || casing.velocity.y < 1.0f) {
        casing.state = State::Lying;
        casing.landedAt = GetEngine().Time();
        // It comes to rest on its side.
        casing.angle = 90.0f + 180.0f * std::round((casing.angle - 90.0f) / 180.0f);
    }
}

void CasingEjector::Place(const Casing& casing, float alpha, const platform::Affine2D& worldToGun) {
    platform::GameObject* object = casing.object.Get();
    if (!object)
        return;
    platform::Transform& transform = object->GetTransform();
    const platform::Vec2 local = worldToGun.Apply(casing.position);
    transform.SetLocalPosition({local.x, local.y, 0});
    transform.SetLocalEulerAngles({0, 0, std::fmod(casing.angle, 360.0f)});
    if (platform::SpriteRenderer* renderer = casing.renderer.Get())
        renderer->color.a = alpha;
}

platform::Affine2D CasingEjector::WorldToGun() const {
    return GetTransform().WorldMatrix().Inverse();
}

// The port as the picture stands at this moment, shaken or kicked.
platform::Vec2 CasingEjector::PortInWorld() const {
    std::optional<platform::Vec2> world;
    if (_gunVisual && _gunVisual->sprite) {
        const platform::Vec2 pixels =
            _gunConfig->casing.ejectionPort.value_or(_gunVisual->sprite->nativeSize * 0.5f);
        world = PicturePointInWorld(*_gunVisual, pixels);
    }
    return world.value_or(GetTransform().WorldMatrix().Apply({0, 0}));
}

// The bottom of the screen: the world's origin is its middle, and the reference canvas is fitted
// inside it, so a taller screen shows more of the world below the gun.
float CasingEjector::FloorInWorld() const {
    const platform::Engine& engine = GetEngine();
    const platform::ScreenMapping mapping =
        platform::ScreenMapping::For(engine.ScreenWidth(), engine.ScreenHeight());
    return -static_cast<float>(engine.ScreenHeight()) / mapping.scale * 0.5f /
           platform::SpriteRenderer::kPixelsPerUnit;
}

// Where a case's middle lies when it touches the floor on its side.
float CasingEjector::LandingHeight() const {
    return FloorInWorld() + 0.5f * _size.x;
}

// Marsaglia's xorshift32, as a fraction in [0, 1).
float CasingEjector::NextUnit() {
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    return static_cast<float>(_random >> 8) / static_cast<float>(1u << 24);
}

void CasingEjector::PlayLanding(platform::StartIn start) {
    const std::vector<platform::AudioClip>& landings = _gunConfig->casing.landings;
    if (landings.empty())
        return;
    auto* sound = GetEngine().GetBackends().TryResolve<platform::SoundPlayer>();
    if (!sound)
        return;
    const float gain = _landingVariety.NextGain();
    sound->Play(landings[static_cast<size_t>(_landingVariety.NextVariation())], gain, start);
}

void CasingEjector::KeepMoving(bool moving) {
    // A case thrown moves from the next frame on, whatever the others do.
    if (moving)
        _allResting = false;
    if (moving == _moving)
        return;
    _moving = moving;
    WantUpdates(moving);
}
