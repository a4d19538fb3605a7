#pragma once

#include "platform/base/Math.h"

namespace platform {

// Something the finger drags or the mouse wheel scrolls, such as a list. The pointer dispatcher
// finds it on the object of the touched raycast target or above it, and hands it the whole
// touch in canvas space (reference pixels, origin at the centre, y up), beside the press of any
// control in it. Once MoveTouch reports a drag the dispatcher cancels that press, so dragging a
// list never taps a button in one of its rows.
class UIDragHandler {
public:
    virtual ~UIDragHandler() = default;

    virtual void BeginTouch(Vec2 canvas) = 0;
    // True once the touch has become a drag of this handler.
    virtual bool MoveTouch(Vec2 canvas) = 0;
    virtual void EndTouch(Vec2 canvas) = 0;
    // Wheel notches, positive away from the user (towards the top of the content).
    virtual void ScrollWheel(float notches) = 0;
};

}  // namespace platform
