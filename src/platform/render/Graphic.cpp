#include "platform/render/Graphic.h"

#include "platform/assets/FieldBinder.h"
#include "platform/scene/GameObject.h"

namespace platform {

RectTransform* Graphic::GetRect() const {
    return GetGameObject().GetRectTransform();
}

Rect Graphic::DrawRect() const {
    const RectTransform* rect = GetRect();
    return rect ? rect->LocalRect() : Rect{-50, -50, 100, 100};
}

void Graphic::BindFields(FieldBinder& fields) {
    fields.Bind("color", color);
    fields.Bind("raycastTarget", raycastTarget);
}

}  // namespace platform
