#pragma once

#include <memory>
#include <string>

namespace platform {

class Component;
class Engine;
class GameObject;
enum class TransformKind;

// What the scene tree needs of whatever hosts it: a place for root objects, first activations
// and per-frame updates, and deferred destruction. Objects and components talk to their host
// only through this, so the tree stands apart from the frame loop and what it owns.
class Scene {
public:
    virtual GameObject& CreateObject(std::string name, GameObject* parent, TransformKind kind) = 0;
    virtual void Destroy(GameObject& object) = 0;
    virtual void Destroy(Component& component) = 0;
    // Objects marked so survive a scene load; every other scene object is destroyed by it.
    virtual void KeepAcrossScenes(GameObject& object) = 0;

    // The host in full, for the layers above the scene that reach the clock, the services and
    // the rest of the frame loop through a component. The tree itself never calls it.
    virtual Engine& GetEngine() = 0;
    // Whether rectangles lay out right to left: anchors, pivots and horizontal offsets mirror
    // across their parent, so a right-to-left language reads the screens from the right. What a
    // rectangle draws (a picture, a text) is not mirrored.
    virtual bool MirrorsLayout() const { return false; }

    virtual ~Scene() = default;

private:
    friend class Component;
    friend class GameObject;

    // The component runs OnFirstActivated before its next frame.
    virtual void ScheduleFirstActivation(Component& component) = 0;
    // The component's OnUpdate runs every frame from the next one on, for as long as it asks.
    // Asking again while it is still listed (switched off and on within a frame) lists it once.
    virtual void ScheduleUpdates(Component& component) = 0;
    virtual std::unique_ptr<GameObject> TakeRoot(GameObject& object) = 0;
    virtual void AdoptRoot(std::unique_ptr<GameObject> object) = 0;
};

}  // namespace platform
