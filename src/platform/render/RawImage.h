#pragma once

#include "platform/render/Graphic.h"

namespace platform {

class Texture;

// A texture made at run time (the camera picture), stretched over the rectangle; a plain
// rectangle of the colour while it has none. The texture belongs to its maker, who clears it
// here before it goes.
class RawImage : public Graphic {
public:
    Texture* texture = nullptr;

    void Draw(Renderer& renderer, const Affine2D& canvasToScreen, float alpha) override;
};

}  // namespace platform
