/*
 * Finds the nearest canvas above this one and makes the hit-target lists start over whenever
 * enabling, disabling or reparenting may change the layers.
 */
#include "platform/render/Canvas.h"

#include "platform/assets/FieldBinder.h"
#include "platform/base/Log.h"
#include "platform/render/HitTargets.h"
#include "platform/scene/GameObject.h"

namespace platform {

Canvas* Canvas::ParentCanvas() const {
    for (GameObject* o = GetGameObject().Parent(); o; o = o->Parent()) {
        // A disabled canvas is passed over and the climb goes on, so a canvas below only disabled
        // ones counts as a root.
        if (auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->IsEnabled())
            return canvas;
    }
    return nullptr;
}

void Canvas::BindFields(FieldBinder& fields) {
    fields.Bind("sortingOrder", sortingOrder);
    fields.Bind("overrideSorting", overrideSorting);
}

void Canvas::OnCreated() {
    if (!GetGameObject().GetRectTransform()) {
        EngineLog::Error("canvas on " + GetGameObject().Name() +
                         ": the object has no rect transform, so nothing on it is laid out");
    }
}

void Canvas::OnEnabled() {
    HitTargets::Of(GetEngine()).CanvasesChanged();
}

void Canvas::OnDisabled() {
    HitTargets::Of(GetEngine()).CanvasesChanged();
}

void Canvas::OnParentChanged() {
    HitTargets::Of(GetEngine()).CanvasesChanged();
}

}  // namespace platform
