#pragma once

#include "platform/scene/Component.h"

namespace platform {
struct AudioClip;
}

// Gives the button or toggle on its object a click sound: the clip plays once when the finger is
// lifted over the control, and is silent while sound effects are muted.
class ButtonClickSound : public platform::Component {
public:
    const platform::AudioClip* sound = nullptr;

    void BindFields(platform::FieldBinder& fields) override;

protected:
    void OnFirstActivated() override;
};
