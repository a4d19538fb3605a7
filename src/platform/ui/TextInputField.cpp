#include "platform/ui/TextInputField.h"

#include "platform/assets/FieldBinder.h"
#include "platform/base/Log.h"
#include "platform/base/Utf8.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/text/Text.h"

namespace platform {

namespace {

// Only one field at a time takes the keyboard.
Ref<TextInputField>& FocusedField() {
    static Ref<TextInputField> focused;
    return focused;
}

}  // namespace

void TextInputField::BindFields(FieldBinder& fields) {
    UISelectable::BindFields(fields);
    fields.Bind("textComponent", textComponent);
    fields.Bind("placeholder", placeholder);
    fields.Bind("characterLimit", characterLimit);
    fields.Bind("contentType", _contentTypeName);
    fields.Bind("text", _text);
}

void TextInputField::OnCreated() {
    if (!_contentTypeName.empty()) {
        if (const auto type = ParseContentType(_contentTypeName)) {
            _contentType = *type;
        } else {
            EngineLog::Error("TextInputField '" + GetGameObject().Name() + "': content type '" +
                             _contentTypeName + "' is unknown; Standard is used");
        }
    }
    Refresh();
}

std::optional<InputContentType> TextInputField::ParseContentType(std::string_view name) {
    if (name == "Standard")
        return InputContentType::Standard;
    if (name == "EmailAddress")
        return InputContentType::EmailAddress;
    if (name == "Password")
        return InputContentType::Password;
    return std::nullopt;
}

void TextInputField::SetContentType(InputContentType type) {
    _contentType = type;
    Refresh();
}

KeyboardType TextInputField::Keyboard() const {
    return _contentType == InputContentType::EmailAddress ? KeyboardType::EmailAddress
                                                          : KeyboardType::Default;
}

void TextInputField::SetText(std::string_view utf8) {
    _text = std::string(utf8);
    Refresh();
}

std::string TextInputField::DisplayText() const {
    if (_contentType != InputContentType::Password)
        return _text;
    std::string masked;
    const std::string mask = Utf8::Encode(asteriskChar);
    for (size_t i = Utf8::Count(_text); i > 0; --i)
        masked += mask;
    return masked;
}

bool TextInputField::IsFocused() const {
    return FocusedField().Get() == this;
}

void TextInputField::ActivateInputField() {
    FocusedField() = Ref<TextInputField>(this);
}

void TextInputField::DeactivateInputField() {
    if (IsFocused())
        FocusedField() = nullptr;
}

TextInputField* TextInputField::Focused() {
    TextInputField* field = FocusedField().Get();
    return field && field->IsInteractable() ? field : nullptr;
}

void TextInputField::InsertText(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        if (characterLimit > 0 && Utf8::Count(_text) >= static_cast<size_t>(characterLimit))
            break;
        const size_t length = Utf8::Decode(utf8.substr(i)).length;
        _text.append(utf8.substr(i, length));
        i += length;
    }
    Refresh();
}

void TextInputField::DeleteBackward() {
    if (_text.empty())
        return;
    _text.erase(_text.size() - Utf8::LastLength(_text));
    Refresh();
}

void TextInputField::OnDisabled() {
    DeactivateInputField();
}

void TextInputField::OnPointerUp(bool overControl) {
    if (overControl && IsInteractable())
        ActivateInputField();
}

void TextInputField::Refresh() {
    if (textComponent)
        textComponent->SetText(DisplayText());
    if (placeholder)
        placeholder->GetGameObject().SetActive(_text.empty());
}

}  // namespace platform
