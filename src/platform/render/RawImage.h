#pragma once

#include "platform/render/Graphic.h"

namespace platform {

class Texture;

// A texture made at run time (the camera picture), stretched over the rectangle. Without one,
// or before its first pixels, it draws nothing: a blank rectangle over the screen would hide
// what lies under it. The texture belongs to its maker, who clears it here before it goes.
class RawImage : public Graphic {
public:
    Texture* texture = nullptr;

    void Draw(Renderer& renderer, const Affine2D& canvasToScreen, float alpha) override;
};

}  // namespace platform
