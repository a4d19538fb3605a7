#include "root/FirstScene.h"

#include <string>

#include "bridge/VornConstants.h"
#include "bridge/VornSdkHelper.h"
#include "core/GameConstants.h"
#include "core/GameSingleton.h"
#include "platform/assets/Templates.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/Canvas.h"
#include "root/AppComponents.h"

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
    // The main canvas, which the loading view finds by its tag and fills with the app's views.
    platform::GameObject& canvas =
        engine.CreateObject("MainCanvas", nullptr, platform::TransformKind::Rect);
    canvas.AddTag(std::string(GameConstants::TAG_UI), std::string(GameConstants::TAG_NAME_MAIN));
    canvas.AddComponent<platform::Canvas>();
    auto loading = engine.GetTemplates().Instantiate(FIRST_LOADING_VIEW_TEMPLATE, &canvas);
    if (!loading)
        platform::EngineLog::Error("first scene: " + loading.Error());
    return singleton;
}
