#include "platform/sdl/KeyActions.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(KeyActionsTest, EachKeyStandsForOneGestureOrConvention) {
    const struct {
        SDL_Keycode key;
        Uint16 modifiers;
        KeyAction action;
    } cases[] = {
        {SDLK_ESCAPE, KMOD_NONE, KeyAction::Back},
        {SDLK_BACKSPACE, KMOD_NONE, KeyAction::Back},
        {SDLK_AC_BACK, KMOD_NONE, KeyAction::Back},
        {SDLK_SPACE, KMOD_NONE, KeyAction::Fire},
        {SDLK_RETURN, KMOD_NONE, KeyAction::Fire},
        {SDLK_KP_ENTER, KMOD_NONE, KeyAction::Fire},
        {SDLK_RETURN, KMOD_LALT, KeyAction::ToggleFullscreen},
        {SDLK_F11, KMOD_NONE, KeyAction::ToggleFullscreen},
        {SDLK_q, KMOD_LCTRL, KeyAction::Quit},
        {SDLK_q, KMOD_RCTRL, KeyAction::Quit},
        {SDLK_q, KMOD_NONE, KeyAction::None},
        {SDLK_a, KMOD_NONE, KeyAction::None},
    };
    for (const auto& c : cases) {
        SDL_Keysym key{};
        key.sym = c.key;
        key.mod = c.modifiers;
        EXPECT_EQ(ActionForKey(key), c.action) << SDL_GetKeyName(c.key) << " mod " << c.modifiers;
    }
}

}  // namespace
}  // namespace platform
