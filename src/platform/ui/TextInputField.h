#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/UISelectable.h"

namespace platform {

class Graphic;
class Text;

enum class InputContentType { Standard, EmailAddress, Password };
enum class KeyboardType { Default, EmailAddress };

// A one-line text entry: a click focuses it, typed text goes to the focused field, and its text
// shows in a Text (masked for passwords). Its placeholder graphic shows while it is empty.
class TextInputField : public UISelectable {
public:
    Text* textComponent = nullptr;
    // Usually a Text; any graphic serves.
    Graphic* placeholder = nullptr;
    int32_t characterLimit = 0;  // 0: no limit
    char32_t asteriskChar = U'*';

    InputContentType ContentType() const { return _contentType; }
    void SetContentType(InputContentType type);
    // The keyboard a phone brings up for the content type.
    KeyboardType Keyboard() const;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view utf8);
    // What the text component shows: the text, or one mask character per character.
    std::string DisplayText() const;

    bool IsFocused() const;
    void ActivateInputField();
    void DeactivateInputField();
    // The field that takes typed text, or null.
    static TextInputField* Focused();

    // Typed text (UTF-8) and the backspace key, for the focused field.
    void InsertText(std::string_view utf8);
    void DeleteBackward();

    // "Standard", "EmailAddress", "Password", as templates name them.
    static std::optional<InputContentType> ParseContentType(std::string_view name);

    void BindFields(FieldBinder& fields) override;

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnPointerUp(bool overControl) override;

private:
    void Refresh();

    InputContentType _contentType = InputContentType::Standard;
    std::string _contentTypeName;
    std::string _text;
};

}  // namespace platform
