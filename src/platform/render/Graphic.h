#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace platform {

class HitTargets;
class RectTransform;
class Renderer;

// Something a canvas draws in its object's rectangle: the common part of Image, RawImage and
// Text. A raycast target catches the finger for the control it sits on or under.
class Graphic : public Component {
public:
    Color color = kWhite;

    // Whether the graphic catches the finger; the finger's lists follow the change.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool catches);
    // Darkens the colour while a control on this object is under the mouse or pressed; the
    // control's own colour stays as the app set it.
    float stateShade = 1;

    // Draws with the map from canvas space (reference pixels, origin at the centre, y up) to the
    // screen, and the alpha of the canvas groups above it.
    virtual void Draw(Renderer& renderer, const Affine2D& canvasToScreen, float alpha) = 0;
    // The rectangle the graphic covers in its object's space, for drawing and hit tests.
    virtual Rect DrawRect() const;

    RectTransform* GetRect() const;
    void BindFields(FieldBinder& fields) override;

protected:
    Color Tinted(float alpha) const {
        return {color.r * stateShade, color.g * stateShade, color.b * stateShade, color.a * alpha};
    }

    // The finger's lists follow the graphic (see HitTargets).
    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override;

private:
    friend class HitTargets;
    HitTargets& Targets();

    HitTargets* _targets = nullptr;  // the engine's, found once
    bool _raycastTarget = true;
    bool _enabledForHits = false;  // between OnEnabled and OnDisabled
    bool _hitListed = false;
};

}  // namespace platform
