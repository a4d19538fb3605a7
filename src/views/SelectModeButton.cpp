/*
 * Starts an endless scale tween on enabling and kills it through the same transform on disabling,
 * so enabling again does not stack a second one.
 */
#include "views/SelectModeButton.h"

#include "platform/engine/Engine.h"
#include "platform/time/Tweens.h"

void SelectModeButton::OnEnabled() {
    GetEngine()
        .GetTweens()
        .LocalScale(GetTransform(), {kPulseScale, kPulseScale, 1.0f}, kPulseSeconds)
        .SetLoops(-1, platform::LoopType::Yoyo)
        .SetDelay(kPulseDelaySeconds);
}

void SelectModeButton::OnDisabled() {
    GetEngine().GetTweens().Kill(&GetTransform());
}
