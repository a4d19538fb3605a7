#include "platform/pictures/SteppedPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/pictures/NextFramePictures.h"
#include "platform/pictures/SdlSpriteSurface.h"
#include "platform/render/Image.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/HeadlessSdlTest.h"
#include "support/LogCapture.h"
#include "support/SurfaceBytes.h"

namespace platform {
namespace {

// The same picture without a view box: no band can be cut from it.
constexpr std::string_view kNoViewBox =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920">)"
    R"(<circle cx="540" cy="700" r="300" fill="#c83"/></svg>)";

class SteppedPicturesTest : public HeadlessSdlTest {
protected:
    SteppedPicturesTest() {
        // The shipped full-screen background: its gradients, glow and shapes cross the places
        // bands meet.
        std::filesystem::create_directories(assets.Path() / "Sprites");
        std::filesystem::copy_file(
            std::filesystem::path(GUNSIM_ASSETS_DIR) / "Sprites/Backgrounds/BackgroundFirearms.svg",
            assets.Path() / "Sprites/Backdrop.svg");
        assets.Write("Sprites/Plain.svg", kNoViewBox);
    }

    const Sprite& Load(std::string_view path) {
        auto loaded = scene.engine.GetResources().Load<Sprite>(path);
        EXPECT_TRUE(loaded) << loaded.Error();
        return *loaded.Value();
    }

    // Steps until every picture is made; how many steps it took.
    static int StepToTheEnd(SteppedPictures& pictures) {
        int steps = 0;
        for (; !pictures.Finished() && steps < 100000; ++steps)
            pictures.Step();
        return steps;
    }

    // The rasteriser follows a slanted edge down from where it starts, in fixed point, so an edge
    // followed from a band's top lands a little apart from one followed from the picture's:
    // a few levels on a few pixels (the shipped backgrounds: at most 7 levels, on 0.3 % of their
    // bytes). A band in the wrong place or at the wrong scale differs by far more.
    static void ExpectAlike(const SDL_Surface& made, const SDL_Surface& whole, const char* what) {
        const std::vector<uint8_t> a = SurfaceBytes(made), b = SurfaceBytes(whole);
        ASSERT_EQ(a.size(), b.size()) << what;
        EXPECT_TRUE(std::equal(a.begin(), a.begin() + 12, b.begin())) << what << ": format or size";
        int largest = 0;
        size_t differing = 0;
        for (size_t i = 12; i < a.size(); ++i) {
            const int difference = std::abs(int{a[i]} - int{b[i]});
            largest = std::max(largest, difference);
            differing += difference != 0 ? 1 : 0;
        }
        EXPECT_LE(largest, 8) << what;
        EXPECT_LT(differing, a.size() / 100) << what;
    }

    LogCapture log;
};

struct StepCase {
    const char* what = "";
    const char* sprite = "";
    PictureSize size;
    // The steps it takes: the rows of about kPixelsPerStep pixels of the picture as rasterised
    // before its stretch, or one for a picture made whole.
    int steps = 0;
};

TEST_F(SteppedPicturesTest, EachPictureIsTheOneTheRendererWouldHaveMadeInAsManyStepsAsItsRows) {
    const auto rowsOf = [](PictureSize size) {
        const int rasterWidth =
            static_cast<int>(std::ceil(1080.0F * static_cast<float>(size.height) / 1920.0F));
        const int rowsPerStep = SteppedPictures::kPixelsPerStep / rasterWidth;
        return (size.height + rowsPerStep - 1) / rowsPerStep;
    };
    const StepCase cases[] = {
        {"a phone narrower than the picture: rows, stretched along their width",
         "Sprites/Backdrop",
         {640, 1408},
         rowsOf({640, 1408})},
        {"a box of the picture's own shape, which fits it: made whole",
         "Sprites/Backdrop",
         {540, 960},
         1},
        {"a box wider than the picture: made whole", "Sprites/Backdrop", {1024, 1024}, 1},
        {"a picture with no view box: made whole", "Sprites/Plain", {640, 1408}, 1},
    };
    for (const StepCase& c : cases) {
        const Sprite& sprite = Load(c.sprite);
        SteppedPictures pictures({{sprite, c.size}});
        EXPECT_EQ(StepToTheEnd(pictures), c.steps) << c.what;
        const OwnedSurface made = pictures.Take(sprite.file, c.size);
        ASSERT_NE(made, nullptr) << c.what;
        const OwnedSurface whole = LoadSpriteSurface(sprite, c.size.width, c.size.height);
        ASSERT_NE(whole, nullptr) << c.what;
        ExpectAlike(*made, *whole, c.what);
        EXPECT_EQ(pictures.Take(sprite.file, c.size), nullptr) << c.what << ": taken once";
    }
    EXPECT_FALSE(log.Contains("picture prefetch")) << "every picture was taken";
}

TEST_F(SteppedPicturesTest, PicturesAreMadeInTurnAndTakenOnlyOnceMadeAndAtTheirSize) {
    const Sprite& backdrop = Load("Sprites/Backdrop");
    const Sprite& plain = Load("Sprites/Plain");
    SteppedPictures pictures({{backdrop, {640, 1408}}, {plain, {1024, 1024}}});
    pictures.Step();
    EXPECT_FALSE(pictures.Finished());
    EXPECT_TRUE(pictures.IsMaking(backdrop.file, {640, 1408}));
    EXPECT_FALSE(pictures.IsMaking(backdrop.file, {512, 1408})) << "never asked for";
    EXPECT_EQ(pictures.Take(backdrop.file, {640, 1408}), nullptr) << "still being made";
    StepToTheEnd(pictures);
    EXPECT_FALSE(pictures.IsMaking(backdrop.file, {640, 1408}));
    EXPECT_EQ(pictures.Take(backdrop.file, {512, 1408}), nullptr) << "not made at that size";
    EXPECT_NE(pictures.Take(plain.file, {1024, 1024}), nullptr);
    pictures.Step();  // nothing left to make
    EXPECT_TRUE(pictures.Finished());
}

// The frames go on while the background is made: drawn without it, with no word of a picture
// that cannot be drawn, and with it once it is made.
TEST_F(SteppedPicturesTest, ARendererDrawsWithoutAPictureStillBeingMadeAndWithItOnceMade) {
    GameObject& canvas = scene.MakeCanvas("Canvas", 0);
    // Narrower than the picture's shape, so it is made by rows: the screen's height, three
    // quarters of its width. Turned a little, so that the software renderer draws it from its
    // texture, as a window's renderer draws every picture.
    GameObject& backdrop = scene.MakeBox("backdrop", canvas);
    backdrop.GetRectTransform()->StretchOverParent();
    backdrop.GetRectTransform()->sizeDelta = {-135, 0};
    backdrop.GetTransform().SetLocalEulerAngles({0, 0, 2});
    backdrop.GetComponent<Image>()->sprite = &Load("Sprites/Backdrop");
    std::vector<PictureRequest> requests = LargePicturesOfNextFrame(scene.engine);
    ASSERT_EQ(requests.size(), 1U);
    auto made = std::make_unique<SteppedPictures>(std::move(requests));
    SteppedPictures& pictures = *made;
    SdlRenderer& renderer = headless->GetRenderer();
    renderer.UsePrefetched(std::move(made));
    // A column of pixels down the screen, across the background's gradient and shapes.
    const auto frame = [&] {
        SceneRenderer(scene.engine, renderer, FrameDrawing::OnDemand).DrawFrame();
        std::vector<float> column;
        for (int y = 40; y < 960; y += 80) {
            const Color pixel = headless->PixelAt(270, y);
            column.insert(column.end(), {pixel.r, pixel.g, pixel.b});
        }
        return column;
    };
    pictures.Step();
    const std::vector<float> without = frame();
    ASSERT_FALSE(pictures.Finished());
    StepToTheEnd(pictures);
    const std::vector<float> with = frame();
    EXPECT_NE(with, without);
    EXPECT_EQ(frame(), with);
    EXPECT_FALSE(log.Contains("cannot be drawn"));
    EXPECT_FALSE(log.Contains("picture prefetch"));
}

TEST_F(SteppedPicturesTest, APictureNotTakenOrNotMadeIsSaidInTheLog) {
    const Sprite& backdrop = Load("Sprites/Backdrop");
    {
        SteppedPictures pictures({{backdrop, {640, 1408}}});
        StepToTheEnd(pictures);
    }
    EXPECT_TRUE(
        log.Contains("picture prefetch: Sprites/Backdrop at 640x1408 was made ahead and not drawn "
                     "at that size"));

    std::filesystem::remove(assets.Path() / "Sprites/Backdrop.svg");
    SteppedPictures pictures({{backdrop, {640, 1408}}});
    EXPECT_EQ(StepToTheEnd(pictures), 1) << "a file that cannot be read ends at once";
    EXPECT_EQ(pictures.Take(backdrop.file, {640, 1408}), nullptr);
    EXPECT_TRUE(
        log.Contains("picture prefetch: Sprites/Backdrop at 640x1408 could not be made "
                     "ahead ("));
    EXPECT_TRUE(log.Contains("); it is made as it is drawn"));
}

}  // namespace
}  // namespace platform
