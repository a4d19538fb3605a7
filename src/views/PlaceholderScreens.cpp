/*
 * Builds the main canvas and three views under it, then leaves the opening of the mode view to a
 * routine. The routine starts last because the view can be found by name only after its first
 * activation has registered it. A template that fails to build is logged, and the loop goes on
 * with the next one.
 */
#include "views/PlaceholderScreens.h"

#include <string>

#include "core/GameConstants.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "views/SimpleViewController.h"

namespace {

// The views register in their first activation, which runs in the frame after they were made,
// before any routine's step of that frame.
platform::Routine OpenFirstView(platform::Engine* engine) {
    // OpenView returns null for a name with no live view, so a mode view whose template failed
    // ends in this log line and nothing is opened.
    if (!engine->GetServices().Resolve<SimpleViewController>().OpenView(
            GameConstants::SELECT_MODE_VIEW_NAME)) {
        platform::EngineLog::Error("placeholder screens: the mode view did not register");
    }
    co_return;
}

}  // namespace

void StartPlaceholderScreens(platform::Engine& engine) {
    if (engine.FindWithTag(GameConstants::TAG_UI, GameConstants::TAG_NAME_MAIN))
        return;
    platform::GameObject& canvas =
        engine.CreateObject("MainCanvas", nullptr, platform::TransformKind::Rect);
    canvas.AddTag(std::string(GameConstants::TAG_UI), std::string(GameConstants::TAG_NAME_MAIN));
    canvas.AddComponent<platform::Canvas>();
    for (const std::string_view path :
         {GameConstants::TEMPLATE_SELECT_MODE, GameConstants::TEMPLATE_SELECT_GUN,
          GameConstants::TEMPLATE_GAME_VIEW}) {
        auto made = engine.GetTemplates().Instantiate(path, &canvas);
        if (!made)
            platform::EngineLog::Error("placeholder screens: " + made.Error());
    }
    (void)engine.GetRoutines().Start(OpenFirstView(&engine));
}
