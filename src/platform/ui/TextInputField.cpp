#include "platform/ui/TextInputField.h"

#include "platform/assets/FieldBinder.h"
#include "platform/base/Log.h"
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

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

size_t CountCharacters(std::string_view utf8) {
    size_t count = 0;
    for (const char c : utf8) {
        if (!IsContinuationByte(c))
            ++count;
    }
    return count;
}

std::string EncodeUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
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
    const std::string mask = EncodeUtf8(asteriskChar);
    for (size_t i = CountCharacters(_text); i > 0; --i)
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
        size_t length = 1;
        while (i + length < utf8.size() && IsContinuationByte(utf8[i + length]))
            ++length;
        if (characterLimit > 0 && CountCharacters(_text) >= static_cast<size_t>(characterLimit)) {
            break;
        }
        _text.append(utf8.substr(i, length));
        i += length;
    }
    Refresh();
}

void TextInputField::DeleteBackward() {
    if (_text.empty())
        return;
    size_t end = _text.size() - 1;
    while (end > 0 && IsContinuationByte(_text[end]))
        --end;
    _text.erase(end);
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
