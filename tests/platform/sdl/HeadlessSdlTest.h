#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/sdl/SdlHeadless.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/ui/UITestScene.h"
#include "support/TempDir.h"

namespace platform {

// A UI test scene drawn by SDL's software renderer on a 540 x 960 surface, with the shipped font,
// so a test can look at the pixels the app would show.
class HeadlessSdlTest : public ::testing::Test {
protected:
    HeadlessSdlTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::filesystem::create_directories(assets.Path() / "Fonts");
        std::filesystem::copy_file(
            std::filesystem::path(GUNSIM_ASSETS_DIR) / "Fonts/DejaVuSans.ttf",
            assets.Path() / "Fonts/DejaVuSans.ttf");
        scene.engine.SetScreenSize(540, 960);
        auto lib = SdlLibrary::Init(SdlVideo::None);
        EXPECT_TRUE(lib) << lib.Error();
        if (lib)
            library = std::move(lib.Value());
        auto made = SdlHeadless::Create(540, 960, scene.engine.GetResources());
        EXPECT_TRUE(made) << made.Error();
        if (made)
            headless = std::move(made.Value());
    }

    TempDir assets;
    UITestScene scene{assets.Path()};
    std::unique_ptr<SdlLibrary> library;
    std::unique_ptr<SdlHeadless> headless;
};

}  // namespace platform
