/*
 * Maps the object's local rect to world space, then to the screen; without a rect transform the
 * result is a default Rect.
 */
#include "platform/RectMask.h"

#include "platform/GameObject.h"
#include "platform/Renderer.h"

namespace platform {

Rect RectMask::ScreenRect(const Affine2D& canvasToScreen) const {
    const RectTransform* rect = GetGameObject().GetRectTransform();
    if (!rect)
        return {};
    return MapRect(canvasToScreen * GetTransform().WorldMatrix(), rect->LocalRect());
}

}  // namespace platform
