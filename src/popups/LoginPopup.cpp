#include "popups/LoginPopup.h"

#include "platform/assets/FieldBinder.h"
#include "platform/render/Graphic.h"
#include "platform/text/Text.h"
#include "platform/ui/TextInputField.h"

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
