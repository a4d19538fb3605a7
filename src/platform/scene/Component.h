#pragma once

#include <string_view>

#include "platform/scene/Ref.h"

namespace platform {

class Engine;
class FieldBinder;
class GameObject;
class Transform;

// A behaviour attached to a scene object. Its hooks run in one fixed order: OnCreated once, when
// it first sits on an active object; OnEnabled and OnDisabled each time it starts or stops being
// active and enabled; OnFirstActivated once, before its first frame while active; OnDestroyed
// once, at the end of the frame in which it (or its object) was destroyed.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    Engine& GetEngine() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Declares the fields a template may set, by name.
    virtual void BindFields(FieldBinder&) {}

    // A named-object message (the Java layer's callbacks): true when this component handles the
    // method.
    virtual bool ReceiveMessage(std::string_view /*method*/, std::string_view /*text*/) {
        return false;
    }

protected:
    Component() = default;

    virtual void OnCreated() {}
    virtual void OnFirstActivated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    // Called while active and enabled, when its object or one above it moved to another parent
    // and stayed active.
    virtual void OnParentChanged() {}
    virtual void OnDestroyed() {}
    // Called every frame while active and enabled, once WantUpdates(true) was asked for.
    virtual void OnUpdate(float /*deltaSeconds*/) {}
    void WantUpdates(bool wanted);
    // Asked between frames while the component wants its updates: whether the next one has work
    // that needs a frame of its own. One whose work comes only with the frames that something
    // else brings (an event, another component's change) answers false, so that a still window
    // may sleep; it is updated in every frame that runs all the same.
    virtual bool NeedsNextFrame() const { return true; }

private:
    friend class GameObject;
    friend class Engine;

    void RunCreated();
    void RefreshEnabledState();
    void RunDestroyed();

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _enabledState = false;
    bool _started = false;
    bool _startPending = false;
    bool _wantsUpdates = false;
    // Whether the host's update list holds this component; only the host sets and clears it.
    bool _updatesListed = false;
    bool _destroyRequested = false;
};

}  // namespace platform
