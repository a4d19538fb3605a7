/*
 * Interpolates linearly between two designed scales by screen aspect and sets the result as local
 * scale whenever the object is enabled.
 */
#include "views/ScaleBaseOnScreenRatio.h"

#include "core/GameSingleton.h"
#include "platform/assets/FieldBinder.h"

void ScaleBaseOnScreenRatio::BindFields(platform::FieldBinder& fields) {
    fields.Bind("scaleAt169", scaleAt169);
    fields.Bind("scaleAt239", scaleAt239);
    // An all-zero 16:9 scale was never meant: it would make the object vanish.
    if (scaleAt169 == platform::Vec3{0, 0, 0})
        scaleAt169 = {1, 1, 1};
}

void ScaleBaseOnScreenRatio::OnActive() {
    ScaleForScreenRatio(GameSingleton::Instance().ScreenRatio());
}

void ScaleBaseOnScreenRatio::ScaleForScreenRatio(float screenRatio) {
    // A portrait ratio of 0.5 becomes 2.0, which gives t of about 0.29; a 4:3 screen falls below
    // 16:9 and is clamped to 0.
    const float r = screenRatio < 1 ? 1 / screenRatio : screenRatio;
    const float t = platform::Clamp01((r - Ratio_16_9) / (Ratio_23_9 - Ratio_16_9));
    GetTransform().SetLocalScale(scaleAt169 + (scaleAt239 - scaleAt169) * t);
}
