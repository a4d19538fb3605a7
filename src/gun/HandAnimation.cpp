/*
 * Runs an endless yoyo tween on the object's scale, 0.4 seconds each way between 1 and 0.85.
 */
#include "gun/HandAnimation.h"

#include "platform/assets/FieldBinder.h"
#include "platform/engine/Engine.h"
#include "platform/time/Tweens.h"

void HandAnimation::Play() {
    if (!isActive)
        return;
    // Kills any earlier loop before the scale is reset, so repeated plays neither stack nor drift.
    Stop();
    platform::Transform& hand = GetTransform();
    hand.SetLocalScale({1, 1, 1});
    GetEngine()
        .GetTweens()
        .LocalScale(hand, {PULSE_SCALE, PULSE_SCALE, 1}, PULSE_DURATION)
        .SetEase(platform::Ease::InOutSine)
        .SetLoops(-1, platform::LoopType::Yoyo);
}

void HandAnimation::Stop() {
    GetEngine().GetTweens().Kill(&GetTransform());
}

void HandAnimation::BindFields(platform::FieldBinder& fields) {
    fields.Bind("isActive", isActive);
}
