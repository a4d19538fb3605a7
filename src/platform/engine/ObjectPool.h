#pragma once

#include <unordered_map>
#include <vector>

#include "platform/scene/Ref.h"

namespace platform {

class Engine;
class GameObject;
class Templates;
class Transform;
struct Prefab;

// Spawns template instances and takes them back for reuse, so objects made per shot are made
// once. Each template gets a pool of its own on first spawn. Giving back an object that is not
// out (given back already, or never spawned here) destroys it instead; a spawn skips pooled
// objects that no longer exist.
class ObjectPool {
public:
    ObjectPool(Engine& engine, Templates& templates) : _engine(engine), _templates(templates) {}

    // The object becomes a child of parent with zero local position and no local rotation, and
    // is switched on. Null (and logged) when the template cannot be built.
    GameObject* Spawn(const Prefab& prefab, Transform* parent);
    void Recycle(GameObject& object);

    size_t PooledCount(const Prefab& prefab) const;
    bool IsOut(const GameObject& object);

private:
    // Keyed by address, so the weak reference tells a live object from a new one that took
    // the address of a destroyed one.
    struct Entry {
        Ref<GameObject> object;
        const Prefab* prefab = nullptr;
        bool out = false;
    };

    Entry* Find(const GameObject& object);

    GameObject& Store();

    Engine& _engine;
    Templates& _templates;
    Ref<GameObject> _store;
    std::unordered_map<const Prefab*, std::vector<Ref<GameObject>>> _free;
    std::unordered_map<const GameObject*, Entry> _entries;
};

}  // namespace platform
