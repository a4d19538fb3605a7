/*
 * Reports a graphic's enabling, disabling, reparenting and raycast changes to the hit-target
 * lists, and supplies the rectangle used for drawing and hits.
 */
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
    // Without a rect transform a fixed rectangle stands in, so there is still an area to hit.
    return rect ? rect->LocalRect() : Rect{-50, -50, 100, 100};
}

void Graphic::BindFields(FieldBinder& fields) {
    fields.Bind("color", color);
    fields.Bind("raycastTarget", _raycastTarget);
}

HitTargets& Graphic::Targets() {
    if (!_targets)
        _targets = &HitTargets::Of(GetEngine());
    return *_targets;
}

void Graphic::SetRaycastTarget(bool catches) {
    if (_raycastTarget == catches)
        return;
    // Stored before Add, which ignores a graphic whose flag is off. While disabled, storing is
    // enough, since OnEnabled calls Add later.
    _raycastTarget = catches;
    if (!_enabledForHits)
        return;
    if (catches)
        Targets().Add(*this);
    else
        Targets().Remove(*this);
}

void Graphic::OnEnabled() {
    _enabledForHits = true;
    Targets().Add(*this);
}

void Graphic::OnDisabled() {
    _enabledForHits = false;
    Targets().Remove(*this);
}

void Graphic::OnParentChanged() {
    Targets().Move(*this);
}

}  // namespace platform
