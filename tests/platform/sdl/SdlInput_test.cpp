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

SDL_Event MakeOfType(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.keysym.sym = SDLK_a;
    return event;
}

SDL_Event MakeMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// A loop that handles presses between frames hears of each as SDL queues it; motions and the
// rest only wake it, and SDL's own mark of a poll is not heard at all.
TEST_F(SdlInputTest, TheWatcherTellsPressesAndReleasesFromTheRest) {
    using Q = SdlInput::Queued;
    const struct {
        const char* name;
        SDL_Event event;
        std::vector<Q> expected;
    } cases[] = {
        {"a finger down", MakeEvent({Input::FingerDown}, WIDTH, HEIGHT), {Q::PressOrRelease}},
        {"a finger up", MakeEvent({Input::FingerUp}, WIDTH, HEIGHT), {Q::PressOrRelease}},
        {"a finger's move", MakeEvent({Input::FingerMove}, WIDTH, HEIGHT), {Q::Other}},
        {"a mouse button down", MakeEvent({Input::MouseDown}, WIDTH, HEIGHT), {Q::PressOrRelease}},
        {"a mouse button up", MakeEvent({Input::MouseUp}, WIDTH, HEIGHT), {Q::PressOrRelease}},
        {"the mouse's motion", MakeMotion(WIDTH / 2, HEIGHT / 2), {Q::Other}},
        {"a key down", MakeOfType(SDL_KEYDOWN), {Q::PressOrRelease}},
        {"a key up", MakeOfType(SDL_KEYUP), {Q::PressOrRelease}},
        {"the mark SDL queues at each poll", MakeOfType(SDL_POLLSENTINEL), {}},
    };
    std::vector<Q> heard;
    input->WatchQueue([&heard](Q queued) { heard.push_back(queued); });
    for (const auto& c : cases) {
        heard.clear();
        SDL_Event event = c.event;
        SDL_PushEvent(&event);
        EXPECT_EQ(heard, c.expected) << c.name;
        input->HandlePending();
    }
    input->WatchQueue({});
    heard.clear();
    SDL_Event event = MakeEvent({Input::FingerDown}, WIDTH, HEIGHT);
    SDL_PushEvent(&event);
    EXPECT_TRUE(heard.empty()) << "a watcher stopped still hears the queue";
}

// Handled between frames, a tap reaches its button at once and only once: the frame after finds
// nothing left to hand it again, and handling it steps no frame.
TEST_F(SdlInputTest, ATapHandledBetweenFramesReachesItsControlOnce) {
    const uint64_t frames = scene.engine.FrameCount();
    seen.clear();
    SDL_Event down = MakeEvent({Input::FingerDown}, WIDTH, HEIGHT);
    SDL_PushEvent(&down);
    input->HandlePending();
    EXPECT_EQ(seen, std::vector<std::string>{"down"});
    scene.Tick();
    SDL_Event up = MakeEvent({Input::FingerUp}, WIDTH, HEIGHT);
    SDL_PushEvent(&up);
    input->HandlePending();
    scene.Tick();
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_EQ(scene.engine.FrameCount(), frames + 2) << "handling input ran frames of its own";
}

// The watch goes with the input: an event queued after it must not reach a destroyed one.
TEST_F(SdlInputTest, AnInputGoneStopsWatchingTheQueue) {
    int heard = 0;
    input->WatchQueue([&heard](SdlInput::Queued) { ++heard; });
    input.reset();
    SDL_Event event = MakeEvent({Input::FingerDown}, WIDTH, HEIGHT);
    SDL_PushEvent(&event);
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace platform
