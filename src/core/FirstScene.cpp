#include "core/FirstScene.h"

#include "core/AppComponents.h"
#include "core/GameSingleton.h"
#include "platform/Engine.h"

GameSingleton& CreateFirstScene(platform::Engine& engine) {
    RegisterAppComponents(engine.GetComponentRegistry());
    platform::GameObject& root = engine.CreateObject("GameSingleton");
    // Switched off while the scene data is set, so the root comes alive with its scheduler.
    root.SetActive(false);
    auto& singleton = root.AddComponent<GameSingleton>();
    singleton.timing = &engine.GetRoutines();
    root.SetActive(true);
    return singleton;
}
