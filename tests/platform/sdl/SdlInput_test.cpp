#include "platform/sdl/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UITestScene.h"

namespace platform {
namespace {

// One thing the window hands over: a finger or the mouse, at a fraction of the window.
struct Input {
    enum Kind {
        FingerDown,
        FingerMove,
        FingerUp,
        MouseDown,
        MouseUp,
        TouchMouseDown,
        TouchMouseUp
    };
    Kind kind;
    SDL_FingerID finger = 1;
    float x = 0.5f;
    float y = 0.5f;
};

constexpr float OUTSIDE = 0.05f;

SDL_Event MakeEvent(const Input& input, int width, int height) {
    SDL_Event event{};
    const bool touch = input.kind == Input::FingerDown || input.kind == Input::FingerMove ||
                       input.kind == Input::FingerUp;
    if (touch) {
        event.type = input.kind == Input::FingerDown   ? SDL_FINGERDOWN
                     : input.kind == Input::FingerMove ? SDL_FINGERMOTION
                                                       : SDL_FINGERUP;
        event.tfinger.fingerId = input.finger;
        event.tfinger.x = input.x;
        event.tfinger.y = input.y;
        return event;
    }
    const bool down = input.kind == Input::MouseDown || input.kind == Input::TouchMouseDown;
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = input.kind == Input::TouchMouseDown || input.kind == Input::TouchMouseUp
                             ? SDL_TOUCH_MOUSEID
                             : 0;
    event.button.x = static_cast<int>(input.x * static_cast<float>(width));
    event.button.y = static_cast<int>(input.y * static_cast<float>(height));
    return event;
}

// A window on SDL's dummy driver with a button in the middle of the app's screen, which records
// what reaches it.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto lib = SdlLibrary::Init(SdlVideo::Window);
        ASSERT_TRUE(lib) << lib.Error();
        library = std::move(lib.Value());
        auto made = SdlWindow::Create("input", WIDTH, HEIGHT, "", scene.engine.GetResources(),
                                      WindowSizing::AsRequested);
        ASSERT_TRUE(made) << made.Error();
        window = std::move(made.Value());
        input = std::make_unique<SdlInput>(scene.engine, *window, "none");
        GameObject& canvas = scene.MakeCanvas("Canvas", 0);
        auto& button = scene.MakeBox("button", canvas).AddComponent<UIButton>();
        button.AddPointerDown([this] { seen.push_back("down"); });
        button.AddPointerUp([this] { seen.push_back("up"); });
        button.AddClick([this] { seen.push_back("click"); });
        scene.Tick();
    }

    void TearDown() override {
        input.reset();
        window.reset();
        library.reset();
    }

    std::vector<std::string> Run(const std::vector<Input>& inputs) {
        seen.clear();
        for (const Input& one : inputs) {
            SDL_Event event = MakeEvent(one, WIDTH, HEIGHT);
            SDL_PushEvent(&event);
            scene.Tick();
        }
        return seen;
    }

    static constexpr int WIDTH = 540;
    static constexpr int HEIGHT = 960;
    UITestScene scene;
    std::unique_ptr<SdlLibrary> library;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SdlInput> input;
    std::vector<std::string> seen;
};

TEST_F(SdlInputTest, TheFirstFingerOrTheMouseIsTheAppsOneFinger) {
    using K = Input::Kind;
    const std::vector<std::string> tap = {"down", "up", "click"};
    const struct {
        const char* name;
        std::vector<Input> inputs;
        std::vector<std::string> expected;
    } cases[] = {
        {"a finger's tap", {{K::FingerDown}, {K::FingerUp}}, tap},
        {"the mouse events SDL makes up from the touch are no second tap",
         {{K::FingerDown}, {K::TouchMouseDown}, {K::TouchMouseUp}, {K::FingerUp}},
         tap},
        {"a second finger neither moves nor lifts the first",
         {{K::FingerDown},
          {K::FingerDown, 2, OUTSIDE, OUTSIDE},
          {K::FingerMove, 2, OUTSIDE, OUTSIDE},
          {K::FingerUp, 2, OUTSIDE, OUTSIDE},
          {K::FingerUp}},
         tap},
        {"a finger that slides off lifts outside",
         {{K::FingerDown},
          {K::FingerMove, 1, OUTSIDE, OUTSIDE},
          {K::FingerUp, 1, OUTSIDE, OUTSIDE}},
         {"down", "up"}},
        {"the mouse still clicks", {{K::MouseDown}, {K::MouseUp}}, tap},
        {"a finger while the mouse is down is let go",
         {{K::MouseDown},
          {K::FingerDown, 1, OUTSIDE, OUTSIDE},
          {K::FingerUp, 1, OUTSIDE, OUTSIDE},
          {K::MouseUp}},
         tap},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Run(c.inputs), c.expected) << c.name;
}

}  // namespace
}  // namespace platform
