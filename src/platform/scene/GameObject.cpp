#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cassert>

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace platform {

GameObject::GameObject(Scene& scene, std::string name, TransformKind kind)
    : _scene(scene), _name(std::move(name)) {
    if (kind == TransformKind::Rect) {
        _transform = std::make_unique<RectTransform>(*this);
    } else {
        _transform = std::make_unique<Transform>(*this);
    }
}

GameObject::~GameObject() = default;

Engine& GameObject::GetEngine() const {
    return _scene.GetEngine();
}

void GameObject::AddTag(std::string category, std::string name) {
    _tags.emplace_back(std::move(category), std::move(name));
}

bool GameObject::HasTag(std::string_view category, std::string_view name) const {
    return std::any_of(_tags.begin(), _tags.end(), [&](const auto& tag) {
        return tag.first == category && tag.second == name;
    });
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->_parent) {
        if (!o->_activeSelf)
            return false;
    }
    return true;
}

RectTransform* GameObject::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(_transform.get());
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    const bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    if (ActiveInHierarchy() != wasActive)
        Propagate(!wasActive);
}

// Parents go before their children, in both directions. Components and children are walked by
// index, and each step re-checks the state, because a hook may add components, add children or
// switch the object off again.
void GameObject::Propagate(bool active) {
    for (size_t i = 0; i < _components.size(); ++i) {
        if (ActiveInHierarchy() != active)
            return;
        _components[i]->RefreshEnabledState();
    }
    for (size_t i = 0; i < _children.size(); ++i) {
        if (ActiveInHierarchy() != active)
            return;
        GameObject& child = *_children[i];
        if (child._activeSelf)
            child.Propagate(active);
    }
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    component->_gameObject = this;
    Component& ref = *component;
    _components.push_back(std::move(component));
    ref.RefreshEnabledState();
    return ref;
}

size_t GameObject::SiblingIndex() const {
    if (!_parent)
        return 0;
    for (size_t i = 0; i < _parent->_children.size(); ++i) {
        if (_parent->_children[i].get() == this)
            return i;
    }
    return 0;
}

std::unique_ptr<GameObject> GameObject::Detach() {
    if (!_parent)
        return _scene.TakeRoot(*this);
    auto& siblings = _parent->_children;
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [this](const auto& c) { return c.get() == this; });
    assert(it != siblings.end() && "a child missing from its parent's list");
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    _parent = nullptr;
    return self;
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == _parent)
        return;
    for (const GameObject* p = parent; p; p = p->_parent) {
        assert(p != this && "an object cannot become its own descendant");
        if (p == this)
            return;
    }
    const bool wasActive = ActiveInHierarchy();
    std::unique_ptr<GameObject> self = Detach();
    if (parent) {
        _parent = parent;
        parent->_children.push_back(std::move(self));
    } else {
        _scene.AdoptRoot(std::move(self));
    }
    if (ActiveInHierarchy() != wasActive)
        Propagate(!wasActive);
    else if (wasActive)
        NotifyParentChanged();
}

// Walked by index and re-checked, as Propagate is, since a hook may change the tree.
void GameObject::NotifyParentChanged() {
    for (size_t i = 0; i < _components.size(); ++i) {
        if (!ActiveInHierarchy())
            return;
        if (_components[i]->_enabledState)
            _components[i]->OnParentChanged();
    }
    for (size_t i = 0; i < _children.size(); ++i) {
        if (_children[i]->_activeSelf)
            _children[i]->NotifyParentChanged();
    }
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name)
            return child.get();
    }
    return nullptr;
}

GameObject* GameObject::FindPath(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        current = current->FindChild(name);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

// Children first, newest first, then the object's own components, newest first.
void GameObject::DestroyTree() {
    while (!_children.empty()) {
        _children.back()->DestroyTree();
        _children.pop_back();
    }
    for (size_t i = _components.size(); i-- > 0;)
        _components[i]->RunDestroyed();
    EndLife();
}

}  // namespace platform
