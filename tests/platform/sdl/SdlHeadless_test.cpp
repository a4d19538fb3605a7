#include "platform/sdl/SdlHeadless.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/render/RawImage.h"
#include "platform/render/RectMask.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/HeadlessSdlTest.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/text/Text.h"
#include "platform/ui/UITestScene.h"
#include "support/TempDir.h"

namespace platform {
namespace {

bool Near(Color a, Color b) {
    const float e = 2.5f / 255;
    return std::abs(a.r - b.r) < e && std::abs(a.g - b.g) < e && std::abs(a.b - b.b) < e;
}

class SdlHeadlessTest : public HeadlessSdlTest {
protected:
    // A canvas point (reference pixels from the centre, y up) on the half-size screen.
    static Vec2 Pixel(Vec2 canvas) { return {270 + canvas.x / 2, 480 - canvas.y / 2}; }

    Color At(Vec2 canvas) {
        const Vec2 p = Pixel(canvas);
        return headless->PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Every other pixel of a 400 x 200 label at the canvas's centre.
    std::vector<Color> LabelPixels() {
        std::vector<Color> out;
        for (int y = -100; y < 100; y += 2) {
            for (int x = -200; x < 200; x += 2)
                out.push_back(At({static_cast<float>(x), static_cast<float>(y)}));
        }
        return out;
    }

    // A text of this size and colour in a box at this place on the canvas.
    Text& MakeLabel(GameObject& canvas, Vec2 position, Vec2 size, Color color = {1, 1, 1, 1}) {
        GameObject& label = scene.engine.CreateObject("label", &canvas, TransformKind::Rect);
        label.GetRectTransform()->anchoredPosition = position;
        label.GetRectTransform()->sizeDelta = size;
        auto& text = label.AddComponent<Text>();
        text.fontSize = 120;
        text.color = color;
        return text;
    }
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
    EXPECT_TRUE(Near(At({0, -400}), {0, 0, 0, 1}));

    const auto file = assets.Path() / "shots/frame.png";
    auto shot = headless->GetRenderer().Screenshot(file);
    ASSERT_TRUE(shot) << shot.Error();
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 540);
    EXPECT_EQ(png->h, 960);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    const Vec2 p = Pixel({-200, 400});
    const auto* pixel = static_cast<const Uint8*>(rgba->pixels) +
                        static_cast<ptrdiff_t>(p.y) * rgba->pitch + static_cast<ptrdiff_t>(p.x) * 4;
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
    raw.AddComponent<RawImage>().texture = &texture;

    Text& text = MakeLabel(canvas, {0, -600}, {800, 200});
    text.SetText("HELLO");
    scene.Tick();

    EXPECT_TRUE(Near(At({-300, 0}), {0, 1, 0, 1}));
    EXPECT_TRUE(Near(At({300, 0}), {1, 1, 0, 1}));
    int lit = 0;
    for (int x = -400; x < 400; x += 4) {
        if (At({static_cast<float>(x), -600}).r > 0.5f)
            ++lit;
    }
    EXPECT_GT(lit, 10) << "the text left white pixels on its line";

    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x)
            texture.SetPixel(x, y, 255, 0, 255);
    }
    texture.MarkChanged();
    scene.Tick();
    EXPECT_TRUE(Near(At({300, 0}), {1, 0, 1, 1})) << "a changed texture is uploaded again";
    raw.GetComponent<RawImage>()->texture = nullptr;
}

// Fills go to the surface's pixels without SDL; they must come out as SDL's own fills would,
// over every destination value, at fractional and clipped positions.
TEST_F(SdlHeadlessTest, FillsMatchSdlsSoftwareFill) {
    constexpr int kWidth = 512, kHeight = 16;
    auto made = SdlHeadless::Create(kWidth, kHeight, scene.engine.GetResources());
    ASSERT_TRUE(made) << made.Error();
    SdlRenderer& ours = made.Value()->GetRenderer();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();

    struct Fill {
        SDL_FRect rect;
        SDL_Color color;
    };
    std::vector<Fill> fills;
    // Stripes of every destination value, then translucent and opaque fills over them.
    fills.reserve(256);
    for (int v = 0; v < 256; ++v) {
        fills.push_back(
            {{static_cast<float>(v) * 2, 0, 2, kHeight},
             {static_cast<Uint8>(v), static_cast<Uint8>(255 - v), static_cast<Uint8>(v * 7), 255}});
    }
    fills.push_back({{-3.5f, 2.7f, kWidth + 10.0f, 3.2f}, {5, 8, 13, 184}});
    fills.push_back({{10.6f, 0.4f, 300.3f, 20}, {255, 200, 51, 1}});
    fills.push_back({{100.2f, 9.9f, 400, 5.5f}, {40, 120, 250, 128}});
    fills.push_back({{0, 0, kWidth, kHeight}, {255, 255, 255, 254}});
    fills.push_back({{200.5f, 6.5f, 0.4f, 0.4f}, {0, 255, 0, 255}});

    ours.BeginFrame({0.2f, 0.4f, 0.6f, 1});
    SDL_SetRenderDrawColor(sdl, 51, 102, 153, 255);
    SDL_RenderClear(sdl);
    for (const Fill& f : fills) {
        const Rect rect{f.rect.x, f.rect.y, f.rect.w, f.rect.h};
        const Color color{ChannelValue(f.color.r), ChannelValue(f.color.g), ChannelValue(f.color.b),
                          ChannelValue(f.color.a)};
        ours.FillRect(Affine2D{}, rect, color);
        SDL_SetRenderDrawBlendMode(sdl,
                                   f.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl, f.color.r, f.color.g, f.color.b, f.color.a);
        SDL_RenderFillRectF(sdl, &f.rect);
    }
    ours.EndFrame();
    SDL_RenderFlush(sdl);

    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Color got = made.Value()->PixelAt(x, y);
            const auto* want = static_cast<const Uint8*>(surface->pixels) +
                               static_cast<ptrdiff_t>(y) * surface->pitch +
                               static_cast<ptrdiff_t>(x) * 4;
            const float channels[4] = {got.r, got.g, got.b, got.a};
            for (int c = 0; c < 4; ++c) {
                if (std::lround(channels[c] * 255) != want[c])
                    ++differing;
            }
        }
    }
    EXPECT_EQ(differing, 0);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

// A picture drawn alike on later frames is drawn from a texture made at its exact size, flip,
// quarter turn and tint; it must look as it did on the first frame. A picture turned at another
// angle is drawn pixel by pixel, and shows its halves where they lie.
TEST_F(SdlHeadlessTest, PicturesLookTheSameOnceSteady) {
    ASSERT_TRUE(headless);
    assets.Write("Sprites/Halves.svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                 R"(<rect width="10" height="5" fill="#ffffff"/>)"
                 R"(<rect y="5" width="10" height="5" fill="#808080"/></svg>)");
    assets.Write("Sprites/Sides.svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                 R"(<rect width="5" height="10" fill="#ffffff"/>)"
                 R"(<rect x="5" width="5" height="10" fill="#808080"/></svg>)");
    SceneRenderer renderer(scene.engine, headless->GetRenderer());
    renderer.clearColor = {0, 0, 0, 1};
    GameObject& canvas = scene.MakeCanvas("Canvas", 0);
    Resources& resources = scene.engine.GetResources();
    // The top half or the left half of the picture comes first.
    enum class Split { TopFirst, LeftFirst };
    struct Case {
        const char* name = "";
        Vec2 at;
        Vec3 euler;
        Color tint;
        Color first;
        Color second;
        // Where the picture's first half lies on the screen, from its centre.
        Vec2 towardsFirst{0, 50};
        Vec2 size{200, 200};
        Split split = Split::TopFirst;
    };
    const Color white{1, 1, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1};
    const Vec2 lying{260, 150};
    const Case cases[] = {
        {"tinted", {-300, 400}, {}, {1, 0.5f, 0, 1}, {1, 0.5f, 0, 1}, {0.5f, 0.25f, 0, 1}},
        {"flipped", {0, 400}, {180, 0, 0}, kWhite, grey, white},
        {"translucent", {300, 400}, {}, {0, 1, 1, 0.5f}, {0, 0.5f, 0.5f, 1}, {0, 0.25f, 0.25f, 1}},
        {"turned left", {-300, 160}, {0, 0, 90}, kWhite, white, grey, {-50, 0}, lying},
        {"turned right", {0, 160}, {0, 0, -90}, kWhite, white, grey, {50, 0}, lying},
        {"turned and flipped", {300, 160}, {180, 0, 90}, kWhite, white, grey, {-50, 0}, lying},
        {"turned left, sides",
         {-300, -160},
         {0, 0, 90},
         kWhite,
         white,
         grey,
         {0, -50},
         lying,
         Split::LeftFirst},
        {"turned right, sides",
         {0, -160},
         {0, 0, -90},
         kWhite,
         white,
         grey,
         {0, 50},
         lying,
         Split::LeftFirst},
        {"turned and flipped, sides",
         {300, -160},
         {180, 0, 90},
         {1, 0.5f, 0, 1},
         {0.5f, 0.25f, 0, 1},
         {1, 0.5f, 0, 1},
         {0, -50},
         lying,
         Split::LeftFirst},
        {"tilted", {-300, -650}, {0, 0, 30}, kWhite, white, grey, {-25, 43.3f}},
        {"tilted over, tinted",
         {300, -650},
         {0, 0, -150},
         {1, 0.5f, 0, 1},
         {1, 0.5f, 0, 1},
         {0.5f, 0.25f, 0, 1},
         {25, -43.3f}},
    };
    for (const Case& c : cases) {
        GameObject& box = scene.MakeBox(c.name, canvas, c.at, c.size);
        box.GetTransform().SetLocalEulerAngles(c.euler);
        Image& image = *box.GetComponent<Image>();
        image.sprite =
            resources.Load<Sprite>(c.split == Split::TopFirst ? "Sprites/Halves" : "Sprites/Sides")
                .Value();
        image.color = c.tint;
    }
    Text& text = MakeLabel(canvas, {0, -400}, {800, 200}, {1, 0, 0, 1});
    text.SetText("HELLO");

    auto litPixels = [&] {
        int lit = 0;
        for (int x = -400; x < 400; x += 2) {
            const Color at = At({static_cast<float>(x), -400});
            if (at.r > 0.5f && at.g < 0.1f && at.b < 0.1f)
                ++lit;
        }
        return lit;
    };
    scene.Tick();
    const int firstLit = litPixels();
    EXPECT_GT(firstLit, 10) << "the red text is on its line";
    for (int frame = 0; frame < 3; ++frame) {
        for (const Case& c : cases) {
            EXPECT_TRUE(Near(At(c.at + c.towardsFirst), c.first)) << c.name << " frame " << frame;
            EXPECT_TRUE(Near(At(c.at - c.towardsFirst), c.second)) << c.name << " frame " << frame;
        }
        EXPECT_NEAR(litPixels(), firstLit, 2) << "frame " << frame;
        scene.Tick();
    }
}

// An SVG's own shape does not bind the picture: it fills its box, on the first frame and on the
// steady frames drawn from a baked texture alike.
TEST_F(SdlHeadlessTest, PicturesFillBoxesOfAnotherShape) {
    ASSERT_TRUE(headless);
    assets.Write("Sprites/Square.svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                 R"(<rect width="10" height="10" fill="#00ff00"/></svg>)");
    SceneRenderer renderer(scene.engine, headless->GetRenderer());
    renderer.clearColor = {0, 0, 0, 1};
    GameObject& canvas = scene.MakeCanvas("Canvas", 0);
    const Sprite* square = scene.engine.GetResources().Load<Sprite>("Sprites/Square").Value();
    struct Case {
        const char* name = "";
        Vec2 at;
        Vec2 size;
    };
    const Case cases[] = {
        {"wide", {-200, 600}, {600, 160}},
        {"tall", {300, 0}, {200, 700}},
        {"thin bar", {-200, -600}, {640, 44}},
    };
    for (const Case& c : cases)
        scene.MakeBox(c.name, canvas, c.at, c.size).GetComponent<Image>()->sprite = square;

    const Color green{0, 1, 0, 1}, black{0, 0, 0, 1};
    // Two reference pixels inside and outside each edge: one screen pixel on the half-size
    // screen.
    const auto checkEdges = [&](int frame) {
        for (const Case& c : cases) {
            const Vec2 half{c.size.x / 2, c.size.y / 2};
            for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
                const Vec2 edge{c.at.x + corner.x * half.x, c.at.y + corner.y * half.y};
                EXPECT_TRUE(Near(At({edge.x - corner.x * 4, edge.y - corner.y * 4}), green))
                    << c.name << " filled to its corner, frame " << frame;
                EXPECT_TRUE(Near(At({edge.x + corner.x * 4, edge.y + corner.y * 4}), black))
                    << c.name << " not past its corner, frame " << frame;
            }
        }
    };
    scene.Tick();
    std::vector<Color> first;
    first.reserve(static_cast<size_t>(540) * 960);
    for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 540; ++x)
            first.push_back(headless->PixelAt(x, y));
    }
    checkEdges(0);
    for (int frame = 1; frame < 4; ++frame) {
        scene.Tick();
        checkEdges(frame);
    }
    int differing = 0;
    for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 540; ++x) {
            if (!Near(headless->PixelAt(x, y), first[static_cast<size_t>(y) * 540 + x]))
                ++differing;
        }
    }
    EXPECT_EQ(differing, 0) << "a later frame of a still screen is the first one";
}

// A picture with no see-through pixel is copied without blending once steady, and when it hides
// the whole screen it stands in for the clear: what is drawn over it blends onto it. Where a mask
// keeps it from the screen's edges the clear still comes first, or a translucent box there would
// blend onto the last frame and grow brighter every frame.
TEST_F(SdlHeadlessTest, OpaqueBackdropsLookTheSameOnceSteady) {
    ASSERT_TRUE(headless);
    assets.Write("Sprites/Backdrop.svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                 R"(<rect width="10" height="10" fill="#00ff00"/></svg>)");
    const Sprite* backdrop = scene.engine.GetResources().Load<Sprite>("Sprites/Backdrop").Value();
    struct Case {
        const char* name = "";
        bool masked = false;
    };
    const Case cases[] = {{"over the whole screen"}, {"under a mask over the top half", true}};
    const Color green{0, 1, 0, 1}, black{0, 0, 0, 1}, paleGreen{0.5f, 1, 0.5f, 1};
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    SceneRenderer renderer(scene.engine, headless->GetRenderer());
    renderer.clearColor = black;
    for (const Case& c : cases) {
        GameObject& canvas = scene.MakeCanvas("Canvas", 0);
        GameObject* parent = &canvas;
        if (c.masked) {
            parent = &scene.engine.CreateObject("Mask", &canvas, TransformKind::Rect);
            parent->GetRectTransform()->anchoredPosition = {0, 480};
            parent->GetRectTransform()->sizeDelta = {1080, 960};
            parent->AddComponent<RectMask>();
        }
        scene.MakeBox("Backdrop", *parent, {}, {1080, 1920}).GetComponent<Image>()->sprite =
            backdrop;
        scene.MakeBox("Veil", canvas, {300, -700}, {200, 200}).GetComponent<Image>()->color = {
            1, 1, 1, 0.5f};
        for (int frame = 0; frame < 4; ++frame) {
            scene.Tick();
            EXPECT_TRUE(Near(At({300, 700}), green)) << c.name << " frame " << frame;
            EXPECT_TRUE(Near(At({300, -700}), c.masked ? grey : paleGreen))
                << c.name << " frame " << frame;
        }
        scene.engine.Destroy(canvas);
        scene.Tick();
    }
}

// A text that changes every frame (a counter) makes a cached texture a frame; the entries of
// texts no longer drawn leave the cache and hold the next ones, and a text drawn again after
// that is drawn as it was.
TEST_F(SdlHeadlessTest, TextsThatChangeEveryFrameLeaveTheCacheBounded) {
    ASSERT_TRUE(headless);
    SceneRenderer renderer(scene.engine, headless->GetRenderer());
    renderer.clearColor = {0, 0, 0, 1};
    GameObject& canvas = scene.MakeCanvas("Canvas", 0);
    Text& text = MakeLabel(canvas, {0, 0}, {800, 200}, {1, 0, 0, 1});
    const auto redPixels = [&] {
        int red = 0;
        for (int x = -400; x < 400; x += 2) {
            const Color at = At({static_cast<float>(x), 0});
            if (at.r > 0.5f && at.g < 0.1f && at.b < 0.1f)
                ++red;
        }
        return red;
    };
    text.SetText("HELLO");
    scene.Tick(3);
    const int hello = redPixels();
    ASSERT_GT(hello, 10);
    size_t most = 0;
    for (int i = 0; i < 400; ++i) {
        text.SetText(std::to_string(1000 + i));
        scene.Tick();
        most = std::max(most, headless->GetRenderer().CachedTextCount());
    }
    EXPECT_LT(most, 200U) << "texts not drawn for a while leave the cache";
    text.SetText("HELLO");
    for (int frame = 0; frame < 3; ++frame) {
        scene.Tick();
        EXPECT_NEAR(redPixels(), hello, 2) << "frame " << frame;
    }
}

// A counter whose coming numbers are made ready: none is rasterised when the counter changes to
// it, each looks on its first frame and once steady as it does when it was not made ready, and
// the numbers stay ready while the counter is drawn and go once it is not.
TEST_F(SdlHeadlessTest, PreparedTextsLookAsBeforeAndAreNotRasterisedAgain) {
    ASSERT_TRUE(headless);
    SceneRenderer renderer(scene.engine, headless->GetRenderer());
    renderer.clearColor = {0, 0, 0, 1};
    GameObject& canvas = scene.MakeCanvas("Canvas", 0);
    Text& text = MakeLabel(canvas, {0, 0}, {400, 200}, {1, 0.5f, 0, 1});
    GameObject& label = text.GetGameObject();
    // Labelled, so that each is rasterised whole: bare numbers are drawn from their digits.
    std::vector<std::string> counts;
    for (int n = 30; n >= 20; --n)
        counts.push_back(std::to_string(n) + "%");
    // Each number's first frame and a steady one, drawn as the counter goes through them.
    const auto countDown = [&] {
        std::vector<std::vector<Color>> frames;
        for (const std::string& count : counts) {
            text.SetText(count);
            scene.Tick();
            frames.push_back(LabelPixels());
            scene.Tick(3);
            frames.push_back(LabelPixels());
        }
        return frames;
    };
    const std::vector<std::vector<Color>> unprepared = countDown();
    label.SetActive(false);
    scene.Tick(200);
    ASSERT_EQ(headless->GetRenderer().CachedTextCount(), 0u) << "texts not drawn are dropped";
    label.SetActive(true);
    text.SetText("");
    text.SetUpcomingTexts(counts);
    // Made ready on the second draw, which shows the colour holds, before any is shown.
    scene.Tick(2);
    const size_t prepared = headless->GetRenderer().CachedTextCount();
    EXPECT_EQ(prepared, counts.size());
    const std::vector<std::vector<Color>> ready = countDown();
    EXPECT_EQ(headless->GetRenderer().CachedTextCount(), prepared) << "none rasterised";
    for (size_t i = 0; i < ready.size(); ++i)
        EXPECT_TRUE(ready[i] == unprepared[i]) << counts[i / 2] << (i % 2 ? " steady" : " first");
    scene.Tick(300);
    EXPECT_EQ(headless->GetRenderer().CachedTextCount(), prepared) << "kept while drawn";
    label.SetActive(false);
    scene.Tick(200);
    EXPECT_EQ(headless->GetRenderer().CachedTextCount(), 0u) << "dropped once not drawn";
}

// A counter drawn from its ten digits, counting a minigun's 1,500 rounds down to none: once
// every digit has been drawn, nothing more is rasterised (the cache holds the digits, at most at
// the box's size and the one a wider number shrinks to), and each number looks as it does
// rasterised whole, at both screen scales' font sizes: steady, pixel for pixel; on its first frame
// within a step of 255 in a channel, as the digits already shown are copied baked in their colour
// where a whole number's first copy is tinted as it is copied.
TEST_F(SdlHeadlessTest, ACounterDrawnFromItsDigitsLooksAsWholeNumbersAndRasterisesNothing) {
    ASSERT_TRUE(headless);
    SceneRenderer renderer(scene.engine, headless->GetRenderer());
    renderer.clearColor = {0, 0, 0, 1};
    GameObject& canvas = scene.MakeCanvas("Canvas", 0);
    Text& text = MakeLabel(canvas, {0, 0}, {400, 200}, {1, 0.78f, 0.2f, 1});
    const std::vector<std::string> digits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    const std::vector<std::string> sampled{"1500", "1499", "1111", "1087", "1000", "999",
                                           "470",  "101",  "10",   "7",    "0"};
    for (const float size : {88.0f, 176.0f}) {
        SCOPED_TRACE(testing::Message() << "font size " << size);
        text.SetText("");
        text.SetUpcomingTexts({});
        scene.Tick(200);
        ASSERT_EQ(headless->GetRenderer().CachedTextCount(), 0u) << "the last size's texts gone";
        text.fontSize = size;
        text.SetUpcomingTexts(digits);
        scene.Tick(3);
        std::vector<std::vector<Color>> fromDigits;
        size_t warm = 0;
        for (int count = 1500; count >= 0; --count) {
            const std::string shown = std::to_string(count);
            text.SetText(shown);
            scene.Tick();
            const bool sample = std::find(sampled.begin(), sampled.end(), shown) != sampled.end();
            if (sample)
                fromDigits.push_back(LabelPixels());
            scene.Tick(2);
            if (sample)
                fromDigits.push_back(LabelPixels());
            if (count == 1480)
                warm = headless->GetRenderer().CachedTextCount();
            if (count < 1480) {
                ASSERT_LE(headless->GetRenderer().CachedTextCount(), warm) << shown;
            }
        }
        // The digits at the box's size, and at the one four-digit numbers shrink to.
        EXPECT_LE(warm, 2 * digits.size());
        // The same numbers made ready whole, so that each is drawn from its own rasterising.
        text.SetText("");
        scene.Tick(200);
        text.SetUpcomingTexts(sampled);
        scene.Tick(2);
        for (size_t i = 0; i < sampled.size(); ++i) {
            text.SetText(sampled[i]);
            scene.Tick();
            const std::vector<Color> first = LabelPixels();
            float most = 0;
            for (size_t p = 0; p < first.size(); ++p)
                most = std::max({most, std::abs(first[p].r - fromDigits[2 * i][p].r),
                                 std::abs(first[p].g - fromDigits[2 * i][p].g),
                                 std::abs(first[p].b - fromDigits[2 * i][p].b)});
            EXPECT_LE(most * 255, 1.001f) << sampled[i] << " first";
            scene.Tick(2);
            EXPECT_TRUE(LabelPixels() == fromDigits[2 * i + 1]) << sampled[i] << " steady";
        }
    }
}

}  // namespace
}  // namespace platform
