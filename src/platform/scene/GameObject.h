#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace platform {

class Engine;
class Scene;

enum class TransformKind { Plain, Rect };

// A scene object: a name, tags, an active flag, a parent that owns it, children it owns,
// components it owns, and a transform (a RectTransform for UI objects).
class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name, TransformKind kind);
    ~GameObject() override;

    Scene& GetScene() const { return _scene; }
    Engine& GetEngine() const;
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    void AddTag(std::string category, std::string name);
    bool HasTag(std::string_view category, std::string_view name) const;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    GameObject* Parent() const { return _parent; }
    size_t ChildCount() const { return _children.size(); }
    GameObject& Child(size_t index) const { return *_children[index]; }
    // Moves this object under another one (or to the scene root), keeping its local transform.
    void SetParent(GameObject* parent);
    size_t SiblingIndex() const;
    // The first direct child of that name, active or not.
    GameObject* FindChild(std::string_view name) const;
    // A '/'-separated path of direct-child names, relative to this object.
    GameObject* FindPath(std::string_view path) const;

    Transform& GetTransform() const { return *_transform; }
    RectTransform* GetRectTransform() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    Component& AddComponent(std::unique_ptr<Component> component) {
        return Attach(std::move(component));
    }
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    size_t ComponentCount() const { return _components.size(); }
    Component& ComponentAt(size_t index) const { return *_components[index]; }

    // Destroy is deferred to the end of the frame (Engine::Destroy).
    bool IsDestroyRequested() const { return _destroyRequested; }

private:
    friend class Engine;
    friend class Component;

    Component& Attach(std::unique_ptr<Component> component);
    void Propagate(bool active);
    void NotifyParentChanged();
    std::unique_ptr<GameObject> Detach();
    void DestroyTree();

    Scene& _scene;
    std::string _name;
    std::vector<std::pair<std::string, std::string>> _tags;
    bool _activeSelf = true;
    bool _destroyRequested = false;
    bool _keepAcrossScenes = false;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::unique_ptr<Transform> _transform;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : _components) {
        if (auto* typed = dynamic_cast<T*>(c.get()))
            return typed;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy())
        return nullptr;
    if (T* own = GetComponent<T>())
        return own;
    for (const auto& child : _children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive))
            return found;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy())
        return;
    for (const auto& c : _components) {
        if (auto* typed = dynamic_cast<T*>(c.get()))
            out.push_back(typed);
    }
    for (const auto& child : _children)
        child->GetComponentsInChildren(out, includeInactive);
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

}  // namespace platform
