#pragma once

#include "platform/text/Localization.h"

namespace platform {
class Engine;
}

// Lays the screens out right to left while the current language is written so, from the start
// and at every change of language. Lives among the engine's backends.
class LayoutDirection {
public:
    LayoutDirection(platform::Engine& engine, platform::Localization& localization);

private:
    platform::Localization::ChangeToken _change;
};
