#pragma once

#include "platform/render/Graphic.h"

namespace platform {

struct Sprite;

// A sprite tinted by the colour, or a plain filled rectangle of the colour when it has none.
class Image : public Graphic {
public:
    const Sprite* sprite = nullptr;
    // Fits the sprite inside the rectangle with its own proportions instead of stretching it.
    bool preserveAspect = false;

    // Sizes the rectangle to the sprite's own size in pixels (a reference pixel each).
    void SetNativeSize();

    void Draw(Renderer& renderer, const Affine2D& canvasToScreen, float alpha) override;
    Rect DrawRect() const override;
    void BindFields(FieldBinder& fields) override;
};

}  // namespace platform
