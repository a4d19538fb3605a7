/*
 * Maps the object's local rectangle to a screen box through its world and canvas transforms,
 * giving an empty one without a RectTransform.
 */
#include "platform/render/RectMask.h"

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace platform {

Rect RectMask::ScreenRect(const Affine2D& canvasToScreen) const {
    const RectTransform* rect = GetGameObject().GetRectTransform();
    if (!rect)
        return {};
    return MapRect(canvasToScreen * GetTransform().WorldMatrix(), rect->LocalRect());
}

}  // namespace platform
