#pragma once

#include "platform/scene/Component.h"

// The tutorial hand's tap animation: a pulse of its scale that loops while it is shown. Its
// active setting says whether the hand animates at all; the gun screen stops the animation
// (without completing it) before it gives the hand back to the pool.
class HandAnimation : public platform::Component {
public:
    static constexpr float PULSE_SCALE = 0.85f;
    static constexpr float PULSE_DURATION = 0.4f;

    bool isActive = true;

    void Play();
    void Stop();

    void BindFields(platform::FieldBinder& fields) override;

protected:
    void OnEnabled() override { Play(); }
    void OnDisabled() override { Stop(); }
};
