#pragma once

#include "platform/time/FrameDue.h"

namespace platform {

class Engine;

// A part of the frame that lives outside the scene: input before the scene updates, drawing
// after it. The SDL backends and the headless runner plug in here.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void BeforeUpdate(Engine&) {}
    virtual void Render(Engine&) {}
    // Asked between frames: when this system next needs a frame. A system that does not say keeps
    // the loop from sleeping, since nothing else would know to wake it for its work.
    virtual FrameDue NextFrameDue() const { return FrameDue::AtOnce(); }
};

}  // namespace platform
