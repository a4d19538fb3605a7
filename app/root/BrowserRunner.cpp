// The browser's start and window; only the browser build compiles this file, in place of
// DesktopPlatform.cpp and WindowRunner.cpp.
#include <cstdio>
#include <memory>
#include <optional>

#include "AppOptions.h"
#include "JavaSide.h"
#include "bridge/web/WebBridge.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/pictures/NextFramePictures.h"
#include "platform/pictures/SteppedPictures.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/ui/BackButton.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/web/AfterEventHandler.h"
#include "platform/web/BrowserPage.h"
#include "platform/web/BrowserUrlOpener.h"
#include "platform/web/PageFrames.h"
#include "platform/web/PlayerData.h"
#include "platform/web/WebCameraDevices.h"
#include "platform/web/WebQueues.h"
#include "platform/web/WebSoundPlayer.h"
#include "root/AppWindow.h"
#include "root/Backends.h"
#include "root/FirstScene.h"
#include "root/Runners.h"
#include "root/StartedApp.h"
#include "root/ThisPlatform.h"
#include "web/TestHooks.h"

// A browser's console is the page's log, so there every line stays on it.
// A page has its own folder in the browser's storage and always a screen; the tabs of one site
// share the folder, which the page itself settles.
std::optional<int> RefusedToStart(const AppOptions& /*options*/) {
    return std::nullopt;
}

void StartLog(const AppOptions& /*options*/) {}

void ChoosePlatformBackends(const AppOptions& options, BackendOptions& backends) {
    // The browser's files live in memory; what the store writes is handed on to IndexedDB.
    backends.dataDirSystem.folderChanged = platform::KeepPlayerData;
    backends.bridge = !options.bridge.empty() ? options.bridge : "web";
    backends.webBridge = [](platform::Engine& app) { return std::make_unique<WebBridge>(app); };
    backends.cameras = std::make_unique<platform::WebCameraDevices>();
    backends.urlOpener = std::make_unique<platform::BrowserUrlOpener>();
}

// Web Audio mixes on the browser's audio thread. The desktop's player and its file renderer,
// SDL_mixer with its decoders, are left out of the page's code.
std::unique_ptr<platform::SoundPlayer> OpenSoundOutput(platform::Engine& /*engine*/,
                                                       const std::filesystem::path& audioOut) {
    if (!audioOut.empty())
        platform::EngineLog::Error(
            "--audio-out: a browser writes no sound file; the sounds are played");
    return platform::OpenWebSoundPlayer();
}

// The page's frames run after RunWindow has handed control back to the browser.
bool RunOutlivesItsStart() {
    return true;
}

platform::Result<std::unique_ptr<JavaSide>> ConnectJavaSide(platform::Engine& /*engine*/,
                                                            const AppOptions& options,
                                                            BackendOptions& /*backends*/) {
    using Connected = platform::Result<std::unique_ptr<JavaSide>>;
    if (options.bridge != "java")
        return Connected::Ok(nullptr);
    return Connected::Fail("a browser has no Java layer");
}

namespace {

// What the page's frames use. They run after RunWindow has handed control back to the browser,
// whose unwinding gives up the stack of every call on the way and runs its destructors, so all
// of it lives on the heap, owned by no call, until the page closes.
struct PageSession {
    PageSession(platform::Engine& engine, std::unique_ptr<platform::SdlLibrary> sdl,
                std::unique_ptr<platform::SdlWindow> page)
        : engine(engine),
          library(std::move(sdl)),
          window(std::move(page)),
          drawing(engine, window->GetRenderer(), platform::FrameDrawing::WhenChanged),
          frames(engine, [this] { Frame(); }),
          pressesAtOnce([this] {
              input.HandlePending();
              frames.Wake();
          }),
          input(engine, *window, "GunView/fireAera"),
          title(engine, *window),
          queues(engine) {
        input.WatchQueue([this](platform::SdlInput::Queued queued) {
            if (queued == platform::SdlInput::Queued::PressOrRelease)
                pressesAtOnce.Ask();
            else
                frames.Wake();
        });
    }

    // The first picture on the page is what start-up time is measured to: the first one drawn
    // with the first frame's large pictures. A browser's files live in memory for one page, where
    // a kept picture would never be found, so its large pictures are not kept; those of the first
    // frame (the full-screen background) are rasterised a band per animation frame while the
    // engine's frames go on, its splash's waits with them: whole, they took one task of seconds
    // on a slow phone, in which the page answered nothing. The page shows the app once they are
    // drawn.
    void Frame() {
        if (firstViewport) {
            MakeFirstScene(*firstViewport);
            firstViewport.reset();
            frames.Wake();
            return;
        }
        // The renderer lets the pictures go at the end of the frame that finds them all made,
        // which is drawn whole.
        if (firstPictures) {
            firstPictures->Step();
            if (firstPictures->Finished()) {
                firstPictures = nullptr;
                drawing.Invalidate();
            } else {
                // The bands come a frame each, whatever else the engine has due.
                frames.Wake();
            }
        }
        engine.Tick(0);
        if (!announced && !firstPictures && drawing.DrawnFrames() > 0) {
            announced = true;
            platform::EngineLog::Write("first frame drawn");
        }
    }

    void MakeFirstScene(const platform::PixelRect& viewport) {
        engine.SetScreenSize(viewport.width, viewport.height);
        CreateFirstScene(engine);
        ShowTemplate(engine, show);
        auto pictures =
            std::make_unique<platform::SteppedPictures>(platform::LargePicturesOfNextFrame(engine));
        firstPictures = pictures.get();
        window->GetRenderer().UsePrefetched(std::move(pictures));
    }

    platform::Engine& engine;
    std::unique_ptr<platform::SdlLibrary> library;
    std::unique_ptr<platform::SdlWindow> window;
    platform::SceneRenderer drawing;
    platform::PageFrames frames;
    // A press or release is handled as soon as SDL's own listener has queued it, still within
    // the browser's event, rather than at the next frame: the fire area's press fires the gun
    // and starts its sound there and then, and a short tap's release comes after it in time as
    // it did on the screen. The next animation frame draws what they changed. Handling input
    // steps no frame and the frames read the real clock, so their time steps stay as they were.
    platform::AfterEventHandler pressesAtOnce;
    platform::SdlInput input;
    const WindowTitle title;
    // The browser paces the frames and must get control back between them.
    platform::WebQueues queues;
    // The first scene, made on the first animation frame rather than while the renderer opens,
    // so that the browser gets control between the two.
    std::optional<platform::PixelRect> firstViewport;
    std::string show;
    // The first frame's large pictures, which the renderer holds, while they are being made.
    platform::SteppedPictures* firstPictures = nullptr;
    bool announced = false;
};

}  // namespace

int RunWindow(StartedApp& app) {
    platform::Engine& engine = app.engine;
    auto library = platform::SdlLibrary::Init(platform::SdlVideo::Window);
    if (!library) {
        std::fprintf(stderr, "gunsim: %s\n", library.Error().c_str());
        return EndRun(app, 2);
    }
    // The first scene is made on the first animation frame rather than while the renderer opens,
    // so that the browser gets control between the two.
    std::optional<platform::PixelRect> firstViewport;
    auto window = OpenWindow(engine, app.options, [&](const platform::PixelRect& viewport) {
        firstViewport = viewport;
    });
    if (!window) {
        std::fprintf(stderr, "gunsim: %s\n", window.Error().c_str());
        return EndRun(app, 2);
    }
    auto* session = new PageSession(engine, std::move(library.Value()), std::move(window.Value()));
    platform::PointerDispatcher::Of(engine).ShowControlStates();
    ExposeToBrowserTests(engine, *session->window);
    platform::KeepPageStill();
    platform::StartSoundAtFirstGesture();
    // The press waits for the frame, as the back key's does.
    platform::WatchBackGesture([&engine] {
        engine.PostToMainThread([&engine] { platform::BackButton::Of(engine).Press(); });
    });
    session->firstViewport = firstViewport;
    session->show = app.options.show;
    session->frames.Run();
}
