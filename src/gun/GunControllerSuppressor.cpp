#include <algorithm>
#include <span>

#include "data/GunConfig.h"
#include "gun/GunController.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace {
// The can's size in shares of the picture's width (its thickness) and height (its length, along
// the barrel).
constexpr float kCanThickness = 0.1f;
constexpr float kCanLength = 0.2f;
}  // namespace

platform::Vec2 GunController::PictureUnits(const GunConfig& gunConfig) const {
    if (!gunVisual)
        return {};
    if (gunVisual->size.x > 0 && gunVisual->size.y > 0)
        return gunVisual->size;
    const platform::Sprite* picture = gunConfig.visual;
    return picture ? picture->nativeSize * (1 / platform::SpriteRenderer::kPixelsPerUnit)
                   : platform::Vec2{};
}

void GunController::SetSuppressor(bool isOn) {
    const platform::AudioClip* const before = ShotSoundFile();
    _suppressorOn = isOn && _gunConfig && _gunConfig->suppressor;
    ResoundPendingShots(before);
    _fxScale = _suppressorOn ? SUPPRESSED_FLASH_SCALE : 1.0f;
    _muzzleReach = 0;
    if (suppressorVisual)
        suppressorVisual->GetGameObject().SetActive(_suppressorOn);
    if (_suppressorOn)
        PlaceSuppressor();
    if (_gunConfig)
        PlaceEffectsAtMuzzle(*_gunConfig);
}

// A burst or held fire has its next shots started ahead in the sound they were scheduled with.
// Those not sounding yet are taken back and started again in the new sound at the same moments:
// the change is heard from the next shot, as a player screwing the can on mid-burst expects, and
// every pending shot stays in the one file a release cancels.
void GunController::ResoundPendingShots(const platform::AudioClip* before) {
    const platform::AudioClip* const after = ShotSoundFile();
    if (_pendingCount == 0 || !before || !after || before == after)
        return;
    auto* const sound = GetEngine().GetBackends().TryResolve<platform::SoundPlayer>();
    if (!sound)
        return;
    const double now = Now();
    const auto pending = std::span(_pendingShots).first(static_cast<size_t>(_pendingCount));
    const auto notYet =
        std::find_if(pending.begin(), pending.end(), [now](double due) { return due > now; });
    if (notYet == pending.end())
        return;
    sound->StopPending(*before, platform::StartIn{*notYet - now});
    for (auto due = notYet; due != pending.end(); ++due)
        PlayShotSound(platform::StartIn{*due - now});
}

// The can sits on the picture, its near end at the muzzle point and its length along the
// barrel; the effects then start from its far end.
void GunController::PlaceSuppressor() {
    const platform::Sprite* picture = _gunConfig->visual;
    const platform::Vec2 units = PictureUnits(*_gunConfig);
    if (!suppressorVisual || !_gunConfig->muzzle || !picture || picture->nativeSize.x <= 0 ||
        picture->nativeSize.y <= 0 || units.x <= 0 || units.y <= 0)
        return;
    const platform::Vec2 muzzle{(_gunConfig->muzzle->x / picture->nativeSize.x - 0.5f) * units.x,
                                (0.5f - _gunConfig->muzzle->y / picture->nativeSize.y) * units.y};
    const float length = kCanLength * units.y;
    suppressorVisual->size = {kCanThickness * units.x, length};
    suppressorVisual->GetTransform().SetLocalPosition({muzzle.x, muzzle.y + length / 2, 0});
    _muzzleReach = kCanLength * picture->nativeSize.y;
}

const platform::AudioClip* GunController::SuppressedOr(size_t variation,
                                                       const platform::AudioClip* plain) const {
    if (!_suppressorOn || !_gunConfig || variation >= _gunConfig->suppressedShots.size())
        return plain;
    return &_gunConfig->suppressedShots[variation];
}
