#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

// Scales its object between a scale designed for 16:9 screens and one for 23:9 screens, after
// the screen's aspect, so elements fit tall and wide phones alike.
class ScaleBaseOnScreenRatio : public platform::Component {
public:
    static constexpr float Ratio_16_9 = 1.7777778f;
    static constexpr float Ratio_23_9 = 2.5555556f;

    platform::Vec3 scaleAt169{1, 1, 1};
    platform::Vec3 scaleAt239{1, 1, 1};

    void BindFields(platform::FieldBinder& fields) override;
    // Scales after the screen aspect the application root cached at start-up.
    void OnActive();
    // Scales after a screen of this width-to-height ratio, portrait or landscape alike.
    void ScaleForScreenRatio(float screenRatio);

protected:
    void OnEnabled() override { OnActive(); }
};
