#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

// Stands between a frame's drawing and the real renderer: it records the frame's draws and hands
// them on only when they differ from the last frame handed on, so a still screen costs no
// rasterising and no present. A texture counts as changed when its version moved. The lists are
// kept between frames, so a steady frame records without allocating.
class RecordingRenderer final : public Renderer {
public:
    explicit RecordingRenderer(Renderer& target) : _target(target) {}

    // The next frame is handed on even if it is unchanged (the window lost its picture).
    void Invalidate() { _invalid = true; }
    bool IsInvalid() const { return _invalid; }
    // Frames handed on to the real renderer, and frames found unchanged.
    uint64_t DrawnFrames() const { return _drawn; }
    uint64_t SkippedFrames() const { return _skipped; }

    int OutputWidth() const override { return _target.OutputWidth(); }
    int OutputHeight() const override { return _target.OutputHeight(); }
    void BeginFrame(Color clear) override;
    void EndFrame() override;
    void FillRect(const Affine2D& toScreen, const Rect& rect, Color color) override;
    void DrawSprite(const Sprite& sprite, const Affine2D& toScreen, const Rect& rect,
                    Color tint) override;
    void DrawTexture(const Texture& texture, const Affine2D& toScreen, const Rect& rect,
                     Color tint) override;
    void DrawText(std::string_view utf8, const Affine2D& toScreen, const Rect& rect,
                  const TextStyle& style) override;
    void SetClipRect(const std::optional<Rect>& screen) override;
    // Not a draw: the real renderer makes the text ready at once, whether the frame reaches it
    // or not.
    void PrepareText(std::string_view utf8, const Affine2D& toScreen, const Rect& rect,
                     const TextStyle& style) override {
        _target.PrepareText(utf8, toScreen, rect, style);
    }
    Vec2 MeasureText(std::string_view utf8, const TextStyle& style) override {
        return _target.MeasureText(utf8, style);
    }
    Result<std::filesystem::path> Screenshot(const std::filesystem::path& file) override {
        return _target.Screenshot(file);
    }

private:
    enum class Kind : uint8_t { Fill, Sprite, Texture, Text, Clip, NoClip };
    struct Draw {
        Kind kind = Kind::Fill;
        Affine2D toScreen;
        Rect rect;
        Color color;
        const void* source = nullptr;  // the sprite or texture, to draw with
        // A texture by its id, which no later texture reuses as it may reuse an address.
        uint64_t textureId = 0;
        uint64_t version = 0;
        // The text and the font's path, as ranges of the frame's text.
        uint32_t textAt = 0, textLength = 0, fontAt = 0, fontLength = 0;
        float fontSize = 0;
        TextAlignment alignment = TextAlignment::MiddleCenter;
        bool wrap = false;
        TextDirection direction = TextDirection::LeftToRight;

        bool operator==(const Draw& other) const;
    };
    struct Frame {
        Color clear;
        int width = 0;
        int height = 0;
        std::vector<Draw> draws;
        std::string text;

        bool operator==(const Frame& other) const;
    };

    Draw& Add(Kind kind, const Affine2D& toScreen, const Rect& rect, Color color);
    uint32_t Keep(std::string_view text);
    void Replay(const Frame& frame);

    Renderer& _target;
    Frame _frame;
    Frame _shown;
    bool _invalid = true;
    uint64_t _drawn = 0;
    uint64_t _skipped = 0;
};

}  // namespace platform
