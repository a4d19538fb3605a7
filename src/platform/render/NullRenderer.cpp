/*
 * Turns each draw call into a record of its screen box, colour, detail and the clip in force. The
 * public draw methods all go through Record, which drops what the clip hides.
 */
#include "platform/render/NullRenderer.h"

#include <algorithm>

#include "platform/assets/Sprite.h"

namespace platform {

// Prepared texts and the frame count are kept; only the draws and the clip belong to one frame.
void NullRenderer::BeginFrame(Color) {
    _draws.clear();
    _clip.reset();
}

void NullRenderer::Record(Kind kind, const Affine2D& toScreen, const Rect& rect, Color color,
                          std::string detail) {
    const Rect box = MapRect(toScreen, rect);
    // Boxes that merely touch the clip's edge count as outside: with a clip from x 0 to 100, a box
    // starting at 100 is dropped.
    if (_clip && (box.x >= _clip->x + _clip->width || box.x + box.width <= _clip->x ||
                  box.y >= _clip->y + _clip->height || box.y + box.height <= _clip->y)) {
        return;
    }
    _draws.push_back({kind, box, color, std::move(detail), _clip});
}

void NullRenderer::FillRect(const Affine2D& toScreen, const Rect& rect, Color color) {
    Record(Kind::Fill, toScreen, rect, color, {});
}

void NullRenderer::DrawSprite(const Sprite& sprite, const Affine2D& toScreen, const Rect& rect,
                              Color tint) {
    Record(Kind::Sprite, toScreen, rect, tint, sprite.path);
}

void NullRenderer::DrawTexture(const Texture&, const Affine2D& toScreen, const Rect& rect,
                               Color tint) {
    Record(Kind::Texture, toScreen, rect, tint, {});
}

void NullRenderer::DrawText(std::string_view utf8, const Affine2D& toScreen, const Rect& rect,
                            const TextStyle& style) {
    Record(Kind::Text, toScreen, rect, style.color, std::string(utf8));
}

Vec2 NullRenderer::MeasureText(std::string_view utf8, const TextStyle& style) {
    // Counts bytes, not characters: "abcd" at size 40 measures 80 by 40, and a two-byte UTF-8
    // letter is as wide as two ASCII ones.
    return {static_cast<float>(utf8.size()) * style.fontSize * 0.5f, style.fontSize};
}

Result<std::filesystem::path> NullRenderer::Screenshot(const std::filesystem::path&) {
    return Result<std::filesystem::path>::Fail("the null renderer keeps no pixels");
}

}  // namespace platform
