#include "platform/render/Graphic.h"

#include "platform/assets/FieldBinder.h"
#include "platform/render/HitTargets.h"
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
    fields.Bind("raycastTarget", _raycastTarget);
}

void Graphic::SetRaycastTarget(bool catches) {
    if (_raycastTarget == catches)
        return;
    _raycastTarget = catches;
    if (!_enabledForHits)
        return;
    HitTargets& targets = HitTargets::Of(GetEngine());
    if (catches)
        targets.Add(*this);
    else
        targets.Remove(*this);
}

void Graphic::OnEnabled() {
    _enabledForHits = true;
    HitTargets::Of(GetEngine()).Add(*this);
}

void Graphic::OnDisabled() {
    _enabledForHits = false;
    HitTargets::Of(GetEngine()).Remove(*this);
}

void Graphic::OnParentChanged() {
    HitTargets::Of(GetEngine()).Move(*this);
}

}  // namespace platform
