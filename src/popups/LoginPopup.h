#pragma once

#include "platform/scene/Component.h"

namespace platform {
class TextInputField;
}

// Prepares the two fields of the login form: the user name or e-mail address, and the masked
// password. What its buttons do comes from the layout data and the bridge's login operations.
class LoginPopup : public platform::Component {
public:
    platform::TextInputField* usernameTextField = nullptr;
    platform::TextInputField* passwordTextField = nullptr;

    void InitUi();

    void BindFields(platform::FieldBinder& fields) override;

protected:
    void OnFirstActivated() override { InitUi(); }
};
