#include "platform/sdl/SdlWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sdl/SdlLibrary.h"
#include "platform/ui/UITestScene.h"

namespace platform {
namespace {

// The work started while the renderer opens is laid out at the viewport the window then draws
// in, for a portrait window and for one that is pillarboxed.
TEST(SdlWindowTest, WorkBesideTheRendererGetsTheViewportTheWindowDrawsIn) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto library = SdlLibrary::Init(SdlVideo::Window);
    ASSERT_TRUE(library) << library.Error();
    UITestScene scene;
    struct Case {
        int width = 0;
        int height = 0;
        PixelRect viewport;
    };
    for (const Case& c : {Case{540, 960, {0, 0, 540, 960}}, Case{800, 600, {231, 0, 338, 600}}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        std::vector<PixelRect> seen;
        auto window = SdlWindow::Create(
            "beside", c.width, c.height, "", scene.engine.GetResources(), WindowSizing::AsRequested,
            [&seen](const PixelRect& viewport) { seen.push_back(viewport); });
        ASSERT_TRUE(window) << window.Error();
        ASSERT_EQ(seen.size(), 1U);
        EXPECT_EQ(seen[0], c.viewport);
        EXPECT_EQ(seen[0], window.Value()->Viewport());
    }
}

}  // namespace
}  // namespace platform
