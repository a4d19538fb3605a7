#include "TestHooks.h"

#include <emscripten/emscripten.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/UIPath.h"
#include "platform/web/BrowserCamera.h"

namespace {

// The page has one app, alive from start-up to the page's end.
platform::Engine* exposedEngine = nullptr;
platform::SdlWindow* exposedWindow = nullptr;

}  // namespace

void ExposeToBrowserTests(platform::Engine& engine, platform::SdlWindow& window) {
    exposedEngine = &engine;
    exposedWindow = &window;
}

// The canvas pixel at the centre of the control a path names (as scripts name them), as "x y";
// empty when no active control matches. The text lives until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* gunsim_locate(const char* path) {
    static std::string answer;
    answer.clear();
    if (!exposedEngine || !exposedWindow || !path)
        return answer.c_str();
    const platform::GameObject* target = platform::FindUIPath(*exposedEngine, path);
    if (!target)
        return answer.c_str();
    const platform::Vec2 at = platform::ScreenCentre(*exposedEngine, *target);
    const platform::PixelRect& view = exposedWindow->Viewport();
    answer = std::to_string(at.x + static_cast<float>(view.x)) + " " +
             std::to_string(at.y + static_cast<float>(view.y));
    return answer.c_str();
}

// The browser's camera as the bridge reaches it, for the browser tests of its permission and its
// torch. The answer to the question is logged by the camera's own code.
extern "C" EMSCRIPTEN_KEEPALIVE void gunsim_ask_camera() {
    platform::AskForCamera([](bool, const std::string&) {});
}

extern "C" EMSCRIPTEN_KEEPALIVE int gunsim_camera_allowed_now() {
    return platform::IsCameraAllowed() ? 1 : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE void gunsim_flash_torch() {
    platform::FlashTorch();
}
