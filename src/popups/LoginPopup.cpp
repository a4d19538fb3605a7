#include "popups/LoginPopup.h"

#include "platform/FieldBinder.h"
#include "platform/Graphic.h"
#include "platform/Text.h"
#include "platform/TextInputField.h"

namespace {

void Prepare(platform::TextInputField* field, platform::InputContentType type,
             const char* placeholderText) {
    if (!field)
        return;
    field->SetContentType(type);
    if (auto* text = dynamic_cast<platform::Text*>(field->placeholder))
        text->SetText(placeholderText);
}

}  // namespace

void LoginPopup::BindFields(platform::FieldBinder& fields) {
    fields.Bind("usernameTextField", usernameTextField);
    fields.Bind("passwordTextField", passwordTextField);
}

void LoginPopup::InitUi() {
    Prepare(usernameTextField, platform::InputContentType::EmailAddress, "Enter username or email");
    Prepare(passwordTextField, platform::InputContentType::Password, "Enter Password");
}
