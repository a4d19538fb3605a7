#pragma once

#include <SDL_keyboard.h>

namespace platform {

// What a key does in the window. The phone has no keyboard, so each action stands for a gesture
// or a button of the phone, or for what a desktop program does by convention.
enum class KeyAction {
    None,
    Back,              // the phone's back button: Escape, Backspace, the Android back key
    Fire,              // holds the fire area down while held: Space, Enter
    ToggleFullscreen,  // F11, Alt+Enter
    Quit,              // Ctrl+Q
};

KeyAction ActionForKey(const SDL_Keysym& key);

}  // namespace platform
