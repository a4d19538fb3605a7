#pragma once

#include <string_view>

namespace platform {
class Engine;
}

class GameSingleton;

// The template of the loading view the app starts on.
inline constexpr std::string_view FIRST_LOADING_VIEW_TEMPLATE = "Views/FirstLoadingView";

// Lays out the first scene the app starts in: the application root, with the engine's routine
// scheduler as its scene data, comes alive first, then the callback receiver, then the main
// canvas with the loading view, which builds the rest.
GameSingleton& CreateFirstScene(platform::Engine& engine);
