#pragma once

#include <cstdint>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace platform {

// The root of a tree of UI elements. A canvas at the root of the scene is laid out over the whole
// screen: its rectangle is the 1080 x 1920 reference canvas, widened or heightened to the
// screen's shape and scaled to it. A canvas inside another draws with its parent unless it
// overrides the sorting, in which case it draws on its own at its own sorting order. Canvases
// draw in rising sorting order, ties in the order they appear in the scene.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    int32_t sortingOrder = 0;
    bool overrideSorting = false;

    // The parent canvas, or null for a root canvas.
    Canvas* ParentCanvas() const;
    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    // Whether this canvas draws as a layer of its own.
    bool IsLayer() const { return overrideSorting || IsRootCanvas(); }

    void BindFields(FieldBinder& fields) override;

protected:
    void OnCreated() override;
    // Each reshapes the layers the finger's lists are kept in (see HitTargets).
    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override;
};

}  // namespace platform
