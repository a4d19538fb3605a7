/*
 * Draws small UI scenes without a window and checks the result by reading pixels back. The fixture
 * brings up SDL, a renderer and a scene that share one temporary asset folder; a test then adds
 * objects, ticks the scene and samples colours at canvas positions. Sampling must follow the tick,
 * since that is when the objects reach the image. One test also saves the picture and reads it
 * back from disk.
 */
#include "platform/sdl/SdlHeadless.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "UITestScene.h"
#include "platform/RawImage.h"
#include "platform/SceneRenderer.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Texture.h"
#include "platform/sdl/SdlLibrary.h"
#include "support/TempDir.h"

namespace platform {
namespace {

// Allows each channel to be two 8-bit steps off, so half blue passes as either 127 or 128. Alpha
// is not compared.
bool Near(Color a, Color b) {
    const float e = 2.5f / 255;
    return std::abs(a.r - b.r) < e && std::abs(a.g - b.g) < e && std::abs(a.b - b.b) < e;
}

// Constructor failures are recorded with EXPECT, because ASSERT cannot be used in a constructor.
// The body still runs after them, so every test first asserts that headless exists.
class SdlHeadlessTest : public ::testing::Test {
protected:
    SdlHeadlessTest() {
        // SDL reads these names when its subsystems start, so they are set before Init.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::filesystem::create_directories(assets.Path() / "Fonts");
        // The scene is rooted in the temporary folder, so the font has to be copied there.
        std::filesystem::copy_file(
            std::filesystem::path(GUNSIM_ASSETS_DIR) / "Fonts/DejaVuSans.ttf",
            assets.Path() / "Fonts/DejaVuSans.ttf");
        // Must equal the size given to SdlHeadless::Create, and Pixel's centre of 270, 480 is half
        // of it.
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

    // A canvas point (reference pixels from the centre, y up) on the half-size screen.
    static Vec2 Pixel(Vec2 canvas) { return {270 + canvas.x / 2, 480 - canvas.y / 2}; }

    // Canvas {-200, 400} reads pixel 170, 280: 270 - 100 across and 480 - 200 down.
    Color At(Vec2 canvas) {
        const Vec2 p = Pixel(canvas);
        return headless->PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    // Declaration order matters: the scene needs the folder's path, and destruction runs in
    // reverse, so headless goes before the library and before the scene whose resources it was
    // given.
    TempDir assets;
    UITestScene scene{assets.Path()};
    std::unique_ptr<SdlLibrary> library;
    std::unique_ptr<SdlHeadless> headless;
};

TEST_F(SdlHeadlessTest, ScreenshotHasTheScreenSizeAndTheImageColour) {
    ASSERT_TRUE(headless);
    SceneRenderer renderer(scene.engine, headless->GetRenderer());
    renderer.clearColor = {0, 0, 0, 1};
    GameObject& canvas = scene.MakeCanvas("Canvas", 0);
    scene.MakeBox("red", canvas, {-200, 400}, {200, 200}).GetComponent<Image>()->color = {1, 0, 0,
                                                                                          1};
    GameObject& half = scene.MakeBox("half", canvas, {200, 400}, {200, 200});
    half.GetComponent<Image>()->color = {0, 0, 1, 0.5f};
    scene.Tick();

    EXPECT_TRUE(Near(At({-200, 400}), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(At({200, 400}), {0, 0, 0.5f, 1})) << "blended over the clear colour";
    // No box covers this point, so it shows the clear colour.
    EXPECT_TRUE(Near(At({0, -400}), {0, 0, 0, 1}));

    // The test does not create the shots folder itself; saving has to succeed without it.
    const auto file = assets.Path() / "shots/frame.png";
    auto shot = headless->GetRenderer().Screenshot(file);
    ASSERT_TRUE(shot) << shot.Error();
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 540);
    EXPECT_EQ(png->h, 960);
    // A loaded PNG may come in several pixel layouts; RGBA32 fixes the byte order as red, green,
    // blue, alpha on any machine.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    const Vec2 p = Pixel({-200, 400});
    // Rows are stepped by pitch, which is in bytes and may include padding, rather than by width
    // times four.
    const auto* pixel = static_cast<const Uint8*>(rgba->pixels) +
                        static_cast<int>(p.y) * rgba->pitch + static_cast<int>(p.x) * 4;
    EXPECT_GE(pixel[0], 250);
    EXPECT_LE(pixel[1], 5);
    EXPECT_LE(pixel[2], 5);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
}

TEST_F(SdlHeadlessTest, SpritesTexturesAndTextDraw) {
    ASSERT_TRUE(headless);
    assets.Write("Sprites/Green.svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                 R"(<rect width="10" height="10" fill="#00ff00"/></svg>)");
    SceneRenderer renderer(scene.engine, headless->GetRenderer());
    renderer.clearColor = {0, 0, 0, 1};
    GameObject& canvas = scene.MakeCanvas("Canvas", 0);
    Image& sprite = *scene.MakeBox("sprite", canvas, {-300, 0}, {200, 200}).GetComponent<Image>();
    sprite.sprite = scene.engine.GetResources().Load<Sprite>("Sprites/Green").Value();

    PixelTexture texture(2, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x)
            texture.SetPixel(x, y, 255, 255, 0);
    }
    GameObject& raw = scene.engine.CreateObject("raw", &canvas, TransformKind::Rect);
    raw.GetRectTransform()->anchoredPosition = {300, 0};
    raw.GetRectTransform()->sizeDelta = {200, 200};
    // The component keeps a pointer to a local texture, so it is cleared at the end of the test:
    // the scene outlives the texture.
    raw.AddComponent<RawImage>().texture = &texture;

    GameObject& label = scene.engine.CreateObject("label", &canvas, TransformKind::Rect);
    label.GetRectTransform()->anchoredPosition = {0, -600};
    label.GetRectTransform()->sizeDelta = {800, 200};
    auto& text = label.AddComponent<Text>();
    text.SetText("HELLO");
    text.fontSize = 120;
    scene.Tick();

    EXPECT_TRUE(Near(At({-300, 0}), {0, 1, 0, 1}));
    EXPECT_TRUE(Near(At({300, 0}), {1, 1, 0, 1}));
    int lit = 0;
    // Takes 200 samples across the label's 800 units, along the row through its middle. Glyph
    // shapes vary, so only a minimum of lit samples is required.
    for (int x = -400; x < 400; x += 4) {
        if (At({static_cast<float>(x), -600}).r > 0.5f)
            ++lit;
    }
    EXPECT_GT(lit, 10) << "the text left white pixels on its line";

    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x)
            texture.SetPixel(x, y, 255, 0, 255);
    }
    // Called after the new pixels are written and before the tick that should show them.
    texture.MarkChanged();
    scene.Tick();
    EXPECT_TRUE(Near(At({300, 0}), {1, 0, 1, 1})) << "a changed texture is uploaded again";
    raw.GetComponent<RawImage>()->texture = nullptr;
}

}  // namespace
}  // namespace platform
