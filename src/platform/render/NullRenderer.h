#pragma once

#include <string>
#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

// Draws nothing and remembers what it was asked to draw in the current frame, so tests can check
// the order, place and colour of every draw without a display. A draw wholly outside the clip
// leaves no record, as it leaves no pixel on a screen.
class NullRenderer final : public Renderer {
public:
    enum class Kind { Fill, Sprite, Texture, Text };
    struct Draw {
        Kind kind;
        Rect screenRect;  // bounding box in screen pixels
        Color color;
        std::string detail;  // the sprite's path or the text
        std::optional<Rect> clip;
    };

    NullRenderer(int width, int height) : _width(width), _height(height) {}

    int OutputWidth() const override { return _width; }
    int OutputHeight() const override { return _height; }
    void BeginFrame(Color clear) override;
    void EndFrame() override { ++_frames; }
    void FillRect(const Affine2D& toScreen, const Rect& rect, Color color) override;
    void DrawSprite(const Sprite& sprite, const Affine2D& toScreen, const Rect& rect,
                    Color tint) override;
    void DrawTexture(const Texture& texture, const Affine2D& toScreen, const Rect& rect,
                     Color tint) override;
    void DrawText(std::string_view utf8, const Affine2D& toScreen, const Rect& rect,
                  const TextStyle& style) override;
    // A fixed advance of half the font size per byte: enough for layouts under test.
    Vec2 MeasureText(std::string_view utf8, const TextStyle& style) override;
    void SetClipRect(const std::optional<Rect>& screen) override { _clip = screen; }
    void PrepareText(std::string_view utf8, const Affine2D&, const Rect&,
                     const TextStyle&) override {
        _prepared.emplace_back(utf8);
    }
    Result<std::filesystem::path> Screenshot(const std::filesystem::path& file) override;

    void SetOutputSize(int width, int height) {
        _width = width;
        _height = height;
    }
    const std::vector<Draw>& Draws() const { return _draws; }
    int Frames() const { return _frames; }
    // Every text made ready since the renderer was made, in order.
    const std::vector<std::string>& PreparedTexts() const { return _prepared; }

private:
    void Record(Kind kind, const Affine2D& toScreen, const Rect& rect, Color color,
                std::string detail);

    int _width;
    int _height;
    int _frames = 0;
    std::optional<Rect> _clip;
    std::vector<Draw> _draws;
    std::vector<std::string> _prepared;
};

}  // namespace platform
