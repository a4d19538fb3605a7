/*
 * Compares each recorded frame with the last one replayed and passes it to the target only if
 * something differs. Between BeginFrame and EndFrame the draw calls append to _frame; EndFrame
 * then either counts a skip or replays the list in order and keeps it as _shown. Clip changes are
 * recorded as entries among the draws, since their place in the order matters. Sprites and
 * textures are held by pointer, so they must stay alive until EndFrame has replayed them.
 */
#include "platform/render/RecordingRenderer.h"

#include <utility>

#include "platform/assets/Texture.h"

namespace platform {

namespace {
// Exact float comparison is enough: an unchanged scene computes the same values again, and a tiny
// difference costs only a redraw.
bool Same(const Affine2D& a, const Affine2D& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}
bool Same(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
bool Same(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
}  // namespace

// A texture whose pixels changed keeps its address and id, so the version is what tells the two
// frames apart.
bool RecordingRenderer::Draw::operator==(const Draw& other) const {
    return kind == other.kind && Same(toScreen, other.toScreen) && Same(rect, other.rect) &&
           Same(color, other.color) && source == other.source && textureId == other.textureId &&
           version == other.version && textAt == other.textAt && textLength == other.textLength &&
           fontAt == other.fontAt && fontLength == other.fontLength && fontSize == other.fontSize &&
           alignment == other.alignment && wrap == other.wrap && direction == other.direction;
}

// Draws hold only offsets and lengths, so "12" turning into "13" leaves them equal; comparing the
// text buffer catches it.
bool RecordingRenderer::Frame::operator==(const Frame& other) const {
    return Same(clear, other.clear) && width == other.width && height == other.height &&
           draws == other.draws && text == other.text;
}

void RecordingRenderer::BeginFrame(Color clear) {
    _frame.clear = clear;
    // The size is part of the comparison, so a resized output is drawn again even if every draw
    // stayed the same.
    _frame.width = _target.OutputWidth();
    _frame.height = _target.OutputHeight();
    _frame.draws.clear();
    _frame.text.clear();
}

void RecordingRenderer::EndFrame() {
    // _shown is left alone on a skip, so the next frame is still compared with what the target
    // last received.
    if (!_invalid && _frame == _shown) {
        ++_skipped;
        return;
    }
    _invalid = false;
    Replay(_frame);
    // Swapping instead of copying hands the old lists back to _frame, where BeginFrame clears them
    // but their capacity remains.
    std::swap(_frame, _shown);
    ++_drawn;
}

// Returns an offset, not a pointer, because a later append may move the string's storage.
uint32_t RecordingRenderer::Keep(std::string_view text) {
    const auto at = static_cast<uint32_t>(_frame.text.size());
    _frame.text.append(text);
    return at;
}

// The returned reference holds only until the next Add, which may reallocate the list; callers
// fill in the remaining fields straight away.
RecordingRenderer::Draw& RecordingRenderer::Add(Kind kind, const Affine2D& toScreen,
                                                const Rect& rect, Color color) {
    Draw& d = _frame.draws.emplace_back();
    d.kind = kind;
    d.toScreen = toScreen;
    d.rect = rect;
    d.color = color;
    return d;
}

void RecordingRenderer::FillRect(const Affine2D& toScreen, const Rect& rect, Color color) {
    Add(Kind::Fill, toScreen, rect, color);
}

void RecordingRenderer::DrawSprite(const Sprite& sprite, const Affine2D& toScreen, const Rect& rect,
                                   Color tint) {
    Add(Kind::Sprite, toScreen, rect, tint).source = &sprite;
}

void RecordingRenderer::DrawTexture(const Texture& texture, const Affine2D& toScreen,
                                    const Rect& rect, Color tint) {
    Draw& d = Add(Kind::Texture, toScreen, rect, tint);
    d.source = &texture;
    d.textureId = texture.Id();
    d.version = texture.Version();
}

void RecordingRenderer::DrawText(std::string_view utf8, const Affine2D& toScreen, const Rect& rect,
                                 const TextStyle& style) {
    // Text and font path go into the buffer one after the other: "12" with "Fonts/DejaVuSans" in
    // an empty buffer gives ranges 0, 2 and 2, 16.
    const uint32_t textAt = Keep(utf8);
    const uint32_t fontAt = Keep(style.font);
    Draw& d = Add(Kind::Text, toScreen, rect, style.color);
    d.textAt = textAt;
    d.textLength = static_cast<uint32_t>(utf8.size());
    d.fontAt = fontAt;
    d.fontLength = static_cast<uint32_t>(style.font.size());
    d.fontSize = style.fontSize;
    d.alignment = style.alignment;
    d.wrap = style.wrap;
    d.direction = style.direction;
}

void RecordingRenderer::SetClipRect(const std::optional<Rect>& screen) {
    if (screen)
        Add(Kind::Clip, {}, *screen, {});
    else
        Add(Kind::NoClip, {}, {}, {});
}

void RecordingRenderer::Replay(const Frame& frame) {
    _target.BeginFrame(frame.clear);
    // Views cut from this point into the frame's own buffer, which stays untouched until the
    // replay is over.
    const std::string_view text = frame.text;
    for (const Draw& d : frame.draws) {
        switch (d.kind) {
            case Kind::Fill:
                _target.FillRect(d.toScreen, d.rect, d.color);
                break;
            case Kind::Sprite:
                // The kind says which type the untyped source pointer was stored from, so the cast
                // must match the method that recorded it.
                _target.DrawSprite(*static_cast<const Sprite*>(d.source), d.toScreen, d.rect,
                                   d.color);
                break;
            case Kind::Texture:
                _target.DrawTexture(*static_cast<const Texture*>(d.source), d.toScreen, d.rect,
                                    d.color);
                break;
            case Kind::Text: {
                TextStyle style;
                style.font = text.substr(d.fontAt, d.fontLength);
                style.fontSize = d.fontSize;
                style.color = d.color;
                style.alignment = d.alignment;
                style.wrap = d.wrap;
                style.direction = d.direction;
                _target.DrawText(text.substr(d.textAt, d.textLength), d.toScreen, d.rect, style);
                break;
            }
            case Kind::Clip:
                _target.SetClipRect(d.rect);
                break;
            case Kind::NoClip:
                _target.SetClipRect(std::nullopt);
                break;
        }
    }
    _target.EndFrame();
}

}  // namespace platform
