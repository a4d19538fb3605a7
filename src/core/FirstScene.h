#pragma once

namespace platform {
class Engine;
}

class GameSingleton;

// Lays out the first scene the app starts in: the application root, with the engine's routine
// scheduler as its scene data, comes alive first.
GameSingleton& CreateFirstScene(platform::Engine& engine);
