#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Math.h"
#include "platform/base/Result.h"
#include "platform/scene/Transform.h"

namespace platform {

struct Sprite;
class Texture;

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class TextDirection { LeftToRight, RightToLeft };

struct TextStyle {
    // The font file by resource path (a .ttf under the assets folder).
    std::string_view font = "Fonts/DejaVuSans";
    // In reference pixels; the backend turns it into screen pixels with the transform's scale.
    float fontSize = 40;
    Color color = kWhite;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    // Lines longer than the rectangle break at spaces.
    bool wrap = true;
    // Right-to-left text is shaped for the Arabic script as one right-to-left run, which lays
    // the characters out from the right edge in the order they are given (BidiText says how a
    // mixed-direction text is prepared for that).
    TextDirection direction = TextDirection::LeftToRight;
};

// Where the frame goes: a window, a surface of its own for headless runs, or nothing in tests.
// Every draw takes a rectangle in some local space and the map from that space to screen pixels
// (origin at the top left, y down), so rotated and flipped pictures need nothing special.
class Renderer {
public:
    virtual ~Renderer() = default;

    // The size of the output in pixels.
    virtual int OutputWidth() const = 0;
    virtual int OutputHeight() const = 0;

    virtual void BeginFrame(Color clear) = 0;
    virtual void EndFrame() = 0;

    virtual void FillRect(const Affine2D& toScreen, const Rect& rect, Color color) = 0;
    virtual void DrawSprite(const Sprite& sprite, const Affine2D& toScreen, const Rect& rect,
                            Color tint) = 0;
    // A small picture that spins (a spent case), drawn at the nearest of `steps` even angles of
    // a turn: a renderer that turns pictures slowly keeps a turned copy of each step and copies
    // it upright. Mirrored or skewed, or on a renderer that turns pictures fast, it is drawn as
    // DrawSprite draws it.
    virtual void DrawSpinningSprite(const Sprite& sprite, const Affine2D& toScreen,
                                    const Rect& rect, Color tint, int steps) {
        (void)steps;
        DrawSprite(sprite, toScreen, rect, tint);
    }
    virtual void DrawTexture(const Texture& texture, const Affine2D& toScreen, const Rect& rect,
                             Color tint) = 0;
    virtual void DrawText(std::string_view utf8, const Affine2D& toScreen, const Rect& rect,
                          const TextStyle& style) = 0;
    // Makes ready what DrawText with the same arguments would draw, without drawing it, so that
    // a text shown later (a counter's next number) rasterises nothing then. What is made ready
    // is kept as long as a drawn text is (two seconds of frames after it was last drawn or
    // prepared). A renderer that keeps nothing between frames does nothing.
    virtual void PrepareText(std::string_view utf8, const Affine2D& toScreen, const Rect& rect,
                             const TextStyle& style) {
        (void)utf8, (void)toScreen, (void)rect, (void)style;
    }
    // Later draws show only inside the rectangle (screen pixels, x and y its smallest
    // coordinates) until the clip is set again; none shows everything. A frame starts unclipped.
    virtual void SetClipRect(const std::optional<Rect>& screen) = 0;

    // The size the text takes on one line, in the same units as the style's font size.
    virtual Vec2 MeasureText(std::string_view utf8, const TextStyle& style) = 0;

    // Writes the last finished frame as a PNG file.
    virtual Result<std::filesystem::path> Screenshot(const std::filesystem::path& file) = 0;
};

}  // namespace platform
