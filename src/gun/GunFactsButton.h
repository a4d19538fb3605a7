#pragma once

#include "platform/scene/Component.h"

// Sits on the gun screen's info button, below the gun screen's controller: a click stacks the
// facts card of the gun on screen.
class GunFactsButton : public platform::Component {
public:
    void OnClick();

protected:
    void OnFirstActivated() override;
};
