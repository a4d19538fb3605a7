#pragma once

#include "platform/scene/Component.h"

// Sits on a screen's settings button: a click stacks the settings popup.
class SettingButton : public platform::Component {
public:
    void OnClick();

protected:
    void OnFirstActivated() override;
};
