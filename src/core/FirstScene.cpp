#include "core/FirstScene.h"

#include "bridge/VornConstants.h"
#include "bridge/VornSdkHelper.h"
#include "core/AppComponents.h"
#include "core/GameSingleton.h"
#include "platform/Engine.h"
#include "views/PlaceholderScreens.h"

GameSingleton& CreateFirstScene(platform::Engine& engine) {
    RegisterAppComponents(engine.GetComponentRegistry());
    platform::GameObject& root = engine.CreateObject("GameSingleton");
    // Switched off while the scene data is set, so the root comes alive with its scheduler.
    root.SetActive(false);
    auto& singleton = root.AddComponent<GameSingleton>();
    singleton.timing = &engine.GetRoutines();
    root.SetActive(true);
    // The callback receiver must exist under its name before the Java layer's first callback and
    // before the launch link is handled.
    engine.CreateObject(std::string(VornConstants::SDK_OBJECT_NAME)).AddComponent<VornSdkHelper>();
    StartPlaceholderScreens(engine);
    return singleton;
}
