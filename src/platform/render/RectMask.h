#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace platform {

// Clips the drawing and the hit tests of its object and everything below it to its object's
// rectangle: a window onto content larger than itself, such as the rows of a list. Masks
// inside masks clip to the overlap of both.
class RectMask : public Component {
public:
    // The object's rectangle on the screen (its bounding box when rotated), in screen pixels.
    Rect ScreenRect(const Affine2D& canvasToScreen) const;
};

}  // namespace platform
