/*
 * Paints a sprite, or a filled rectangle when there is none, through whichever renderer it is
 * given. Draw takes its area from DrawRect, so keeping the proportions changes only what is
 * painted and leaves the RectTransform alone.
 */
#include "platform/render/Image.h"

#include "platform/assets/FieldBinder.h"
#include "platform/assets/Sprite.h"
#include "platform/render/Renderer.h"

namespace platform {

void Image::SetNativeSize() {
    RectTransform* rect = GetRect();
    if (!rect || !sprite || sprite->nativeSize.x <= 0 || sprite->nativeSize.y <= 0)
        return;
    // Stretched anchors would add the parent's size; a native size is a fixed one.
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = sprite->nativeSize;
}

Rect Image::DrawRect() const {
    const Rect full = Graphic::DrawRect();
    // The zero checks also guard the divisions below; in these cases the sprite simply fills the
    // rectangle.
    if (!preserveAspect || !sprite || sprite->nativeSize.x <= 0 || sprite->nativeSize.y <= 0 ||
        full.width <= 0 || full.height <= 0) {
        return full;
    }
    const float spriteAspect = sprite->nativeSize.x / sprite->nativeSize.y;
    Rect fitted = full;
    // The rectangle is wider than the sprite, so height limits: a square sprite in 200 by 100
    // becomes 100 wide and moves right by 50, which centres it.
    if (full.width / full.height > spriteAspect) {
        fitted.width = full.height * spriteAspect;
        fitted.x = full.x + (full.width - fitted.width) / 2;
    } else {
        fitted.height = full.width / spriteAspect;
        fitted.y = full.y + (full.height - fitted.height) / 2;
    }
    return fitted;
}

void Image::Draw(Renderer& renderer, const Affine2D& canvasToScreen, float alpha) {
    const Affine2D toScreen = canvasToScreen * GetTransform().WorldMatrix();
    if (sprite) {
        renderer.DrawSprite(*sprite, toScreen, DrawRect(), Tinted(alpha));
    } else {
        renderer.FillRect(toScreen, DrawRect(), Tinted(alpha));
    }
}

void Image::BindFields(FieldBinder& fields) {
    Graphic::BindFields(fields);
    fields.Bind("sprite", sprite);
    fields.Bind("preserveAspect", preserveAspect);
}

}  // namespace platform
