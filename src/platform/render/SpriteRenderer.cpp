#include "platform/render/SpriteRenderer.h"

#include "platform/assets/FieldBinder.h"
#include "platform/assets/Sprite.h"
#include "platform/render/CanvasScene.h"
#include "platform/render/Renderer.h"

namespace platform {

void SpriteRenderer::Draw(Renderer& renderer, const ScreenMapping& mapping) const {
    if (!sprite || color.a <= 0)
        return;
    const Vec2 units =
        (size.x > 0 && size.y > 0) ? size : sprite->nativeSize * (1 / kPixelsPerUnit);
    if (units.x <= 0 || units.y <= 0)
        return;
    Affine2D worldToCanvas;
    worldToCanvas.a = kPixelsPerUnit;
    worldToCanvas.d = kPixelsPerUnit;
    const Affine2D toScreen =
        mapping.CanvasToScreen() * worldToCanvas * GetTransform().WorldMatrix();
    const Rect rect{-units.x / 2, -units.y / 2, units.x, units.y};
    if (spinSteps > 0)
        renderer.DrawSpinningSprite(*sprite, toScreen, rect, color, spinSteps);
    else
        renderer.DrawSprite(*sprite, toScreen, rect, color);
}

void SpriteRenderer::BindFields(FieldBinder& fields) {
    fields.Bind("sprite", sprite);
    fields.Bind("color", color);
    fields.Bind("sortingOrder", sortingOrder);
    fields.Bind("size", size);
}

}  // namespace platform
