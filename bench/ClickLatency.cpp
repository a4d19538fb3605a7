// Click to the first mixed sample of the sound it plays, end to end in a window: synthetic mouse
// presses go into SDL's event queue from another thread, stamped as they are pushed; a control
// plays a gun's clip in its press handler, as the fire area does; a post-mix effect stamps the
// first buffer the mixer fills with sound after the press. The frame loop of the app against the
// loop it replaced (read input once per frame, then sleep to the next one), in the same run.
//
//     xvfb-run -a build/release/bench/gunsim_click_latency [clicks]
//
// Use SDL_VIDEODRIVER=offscreen instead of Xvfb where there is no X server. Audio runs on SDL's
// dummy driver, which paces like a device with 256-frame buffers.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlSoundPlayer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/time/Clock.h"
#include "platform/ui/UISelectable.h"
#include "root/FrameLoop.h"

namespace {

using namespace platform;
using Steady = std::chrono::steady_clock;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Steady::now().time_since_epoch())
        .count();
}

// What the mixer thread and the clicking thread share.
struct Stamps {
    std::atomic<int64_t> armedAt{0};   // the press's push, or zero while no press waits
    std::atomic<int64_t> soundAt{0};   // the first buffer with sound after it
    std::atomic<int64_t> silentAt{0};  // the last buffer of silence
};
Stamps gStamps;

void StampMix(int /*channel*/, void* stream, int length, void* /*data*/) {
    const auto* samples = static_cast<const int16_t*>(stream);
    const bool sound = std::any_of(samples, samples + length / 2, [](int16_t s) { return s != 0; });
    const int64_t now = Now();
    if (!sound) {
        gStamps.silentAt = now;
        return;
    }
    if (gStamps.armedAt != 0 && gStamps.soundAt == 0)
        gStamps.soundAt = now;
}

// Plays its clip when pressed, in the press handler, as the fire area fires.
class PlayOnPress : public UISelectable {
public:
    SoundPlayer* player = nullptr;
    const AudioClip* clip = nullptr;

protected:
    void OnPointerDown() override { player->Play(*clip); }
};

void PushButton(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    event.button.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = kWidth / 2;
    event.button.y = kHeight / 2;
    SDL_PushEvent(&event);
}

bool WaitFor(const std::atomic<int64_t>& stamp, int64_t after, std::chrono::milliseconds limit) {
    const auto end = Steady::now() + limit;
    while (stamp.load() <= after) {
        if (Steady::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// Clicks at random moments of the frame; each waits for silence first, so the sound it finds
// is its own. Returns the delays in milliseconds and asks the loop to stop.
std::vector<double> Click(SoundPlayer& player, int clicks) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pause(30, 70);
    std::vector<double> delays;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int i = 0; i < clicks; ++i) {
        player.StopAll();
        const int64_t stopped = Now();
        WaitFor(gStamps.silentAt, stopped, std::chrono::milliseconds(500));
        std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
        gStamps.soundAt = 0;
        const int64_t pushed = Now();
        gStamps.armedAt = pushed;
        PushButton(SDL_MOUSEBUTTONDOWN);
        if (WaitFor(gStamps.soundAt, 0, std::chrono::milliseconds(500)))
            delays.push_back(static_cast<double>(gStamps.soundAt - pushed) / 1e6);
        gStamps.armedAt = 0;
        PushButton(SDL_MOUSEBUTTONUP);
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return delays;
}

void Report(const char* loop, std::vector<double> delays, int clicks) {
    if (delays.empty()) {
        std::printf("%-34s no click was heard\n", loop);
        return;
    }
    std::sort(delays.begin(), delays.end());
    auto at = [&](double q) {
        return delays[std::min(delays.size() - 1,
                               static_cast<size_t>(q * static_cast<double>(delays.size())))];
    };
    std::printf("%-34s median %5.2f ms  p90 %5.2f ms  max %5.2f ms  (%zu of %d clicks heard)\n",
                loop, at(0.5), at(0.9), delays.back(), delays.size(), clicks);
}

}  // namespace

int main(int argc, char** argv) {
    const int clicks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto library = SdlLibrary::Init(SdlVideo::Window);
    if (!library) {
        std::fprintf(stderr, "click latency: %s\n", library.Error().c_str());
        return 2;
    }
    auto player = SdlSoundPlayer::Open({.bufferFrames = 256});
    if (!player) {
        std::fprintf(stderr, "click latency: %s\n", player.Error().c_str());
        return 2;
    }
    RealClock clock;
    Engine engine({.screenWidth = kWidth,
                   .screenHeight = kHeight,
                   .clock = &clock,
                   .assetsRoot = GUNSIM_ASSETS_DIR});
    auto window = SdlWindow::Create("click latency", kWidth, kHeight, {}, engine.GetResources(),
                                    WindowSizing::AsRequested);
    if (!window) {
        std::fprintf(stderr, "click latency: %s\n", window.Error().c_str());
        return 2;
    }
    auto clip = engine.GetResources().Load<AudioClip>("Sounds/Guns/Gun_14");
    if (!clip) {
        std::fprintf(stderr, "click latency: %s\n", clip.Error().c_str());
        return 2;
    }
    player.Value()->Preload(*clip.Value());
    Mix_RegisterEffect(MIX_CHANNEL_POST, &StampMix, nullptr, nullptr);

    SceneRenderer drawing(engine, window.Value()->GetRenderer(), FrameDrawing::WhenChanged);
    GameObject& canvas = engine.CreateObject("Canvas", nullptr, TransformKind::Rect);
    canvas.AddComponent<Canvas>();
    GameObject& fireArea = engine.CreateObject("fireArea", &canvas, TransformKind::Rect);
    fireArea.GetRectTransform()->StretchOverParent();
    fireArea.AddComponent<Image>().color = {0.2f, 0.2f, 0.25f, 1};
    auto& press = fireArea.AddComponent<PlayOnPress>();
    press.player = player.Value().get();
    press.clip = clip.Value();

    {
        SdlInput input(engine, *window.Value(), "fireArea");
        std::vector<double> delays;
        std::thread clicker([&] { delays = Click(*player.Value(), clicks); });
        constexpr auto kFrame = std::chrono::microseconds(16667);
        while (!input.QuitRequested()) {
            const auto start = Steady::now();
            engine.Tick(0);
            const auto spent = Steady::now() - start;
            if (spent < kFrame)
                std::this_thread::sleep_for(kFrame - spent);
        }
        clicker.join();
        Report("input once a frame (baseline)", delays, clicks);
    }
    {
        SdlInput input(engine, *window.Value(), "fireArea");
        std::vector<double> delays;
        std::thread clicker([&] { delays = Click(*player.Value(), clicks); });
        RunFrames(engine, *window.Value(), input, drawing, [] { return false; });
        clicker.join();
        Report("input as it arrives (the app)", delays, clicks);
    }
    std::printf("buffer: %d frames at %d Hz (%.2f ms)\n", player.Value()->BufferFrames(),
                player.Value()->Frequency(),
                1000.0 * player.Value()->BufferFrames() / player.Value()->Frequency());
    Mix_UnregisterAllEffects(MIX_CHANNEL_POST);
    return 0;
}
