/*
 * Checks that a text field edits whole UTF-8 characters, however many bytes they take. Each test
 * builds a field on a bare object, inserts text from code as if typed, and compares either the
 * stored text or what the attached Text component shows.
 */
#include "platform/ui/TextInputField.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/Text.h"
#include "platform/ui/UITestScene.h"

namespace platform {
namespace {

// Typing and deleting go by characters, not bytes: a limit counts characters, backspace takes
// the last one whole and a password shows one mask per character.
TEST(TextInputFieldTest, EditsByCharacters) {
    struct Case {
        const char* why;
        // Zero means no limit.
        int32_t characterLimit;
        std::string typed;
        int backspaces;
        std::string expected;
    };
    const Case cases[] = {
        {"no limit", 0, "a\u00e9\u20ac\U0001F52B", 0, "a\u00e9\u20ac\U0001F52B"},
        {"the limit counts characters", 3, "\u00e9\u20ac\U0001F52Bz", 0, "\u00e9\u20ac\U0001F52B"},
        {"backspace takes four bytes", 0, "a\U0001F52B", 1, "a"},
        {"backspace takes three, then two", 0, "a\u00e9\u20ac", 2, "a"},
        {"backspace on empty text", 0, "", 1, ""},
        {"a broken sequence is one character", 0, "a\xE2\x82", 1, "a"},
        {"a stray continuation is one character", 0, "\u00e9\x80", 1, "\u00e9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        UITestScene scene;
        GameObject& object = scene.engine.CreateObject("field", nullptr, TransformKind::Rect);
        auto& field = object.AddComponent<TextInputField>();
        field.characterLimit = c.characterLimit;
        field.InsertText(c.typed);
        for (int i = 0; i < c.backspaces; ++i)
            field.DeleteBackward();
        EXPECT_EQ(field.GetText(), c.expected);
    }
}

TEST(TextInputFieldTest, APasswordShowsOneMaskPerCharacter) {
    UITestScene scene;
    GameObject& object = scene.engine.CreateObject("field", nullptr, TransformKind::Rect);
    auto& field = object.AddComponent<TextInputField>();
    field.textComponent = &object.AddComponent<Text>();
    field.asteriskChar = U'\u2022';
    field.SetContentType(InputContentType::Password);
    // Three characters in seven bytes (1 + 2 + 4), so a mask per byte would show seven bullets
    // instead of three.
    field.InsertText("p\u00e4\U0001F52B");
    EXPECT_EQ(field.textComponent->GetText(), "\u2022\u2022\u2022");
}

}  // namespace
}  // namespace platform
