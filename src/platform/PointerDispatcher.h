#pragma once

#include <vector>

#include "platform/CanvasScene.h"
#include "platform/Engine.h"
#include "platform/Ref.h"

namespace platform {

class GameObject;
class UISelectable;

enum class PointerPhase { Down, Move, Up };

// The one finger. A press goes to the control that owns the topmost raycast target under it
// (canvases by sorting order, then scene order), unless a canvas group above the target makes it
// not interactable, in which case the press is swallowed; the release goes to the control that
// was pressed, telling it whether the finger is still over it. Posted events are handled at the
// start of the next frame, before the scene updates.
class PointerDispatcher final : public FrameSystem {
public:
    static PointerDispatcher& Of(Engine& engine);

    explicit PointerDispatcher(Engine& engine);
    ~PointerDispatcher() override;
    PointerDispatcher(const PointerDispatcher&) = delete;
    PointerDispatcher& operator=(const PointerDispatcher&) = delete;

    // In screen pixels, origin at the top left.
    void Post(PointerPhase phase, Vec2 screen);
    void Handle(PointerPhase phase, Vec2 screen);

    // The object of the topmost raycast target under the point, or null.
    GameObject* HitObject(Vec2 screen);
    // The control a press at the point would reach, or null.
    UISelectable* ControlAt(Vec2 screen);
    UISelectable* Pressed() const { return _pressed.Get(); }
    // Where the finger was last seen (down, moved or up), in screen pixels; controls that follow
    // a drag read it.
    Vec2 LastPosition() const { return _lastPosition; }

    void BeforeUpdate(Engine& engine) override;

private:
    struct Event {
        PointerPhase phase;
        Vec2 screen;
    };
    UISelectable* Find(Vec2 screen, bool& interactable);

    Engine& _engine;
    CanvasScene _scene;
    Ref<UISelectable> _pressed;
    Vec2 _lastPosition;
    std::vector<Event> _queue;
    std::vector<Event> _handling;
};

}  // namespace platform
