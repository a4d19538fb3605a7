#pragma once

#include "platform/scene/Component.h"

// Makes a mode button pulse while it is enabled: up to 110 % over 3 seconds and back, for ever,
// after a delay of 1.1 seconds. Disabling it stops the pulse where it is.
class SelectModeButton : public platform::Component {
public:
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseSeconds = 3.0f;
    static constexpr float kPulseDelaySeconds = 1.1f;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
