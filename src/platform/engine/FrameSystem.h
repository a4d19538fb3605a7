#pragma once

namespace platform {

class Engine;

// A part of the frame that lives outside the scene: input before the scene updates, drawing
// after it. The SDL backends and the headless runner plug in here.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void BeforeUpdate(Engine&) {}
    virtual void Render(Engine&) {}
};

}  // namespace platform
