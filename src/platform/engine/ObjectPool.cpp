/*
 * Keeps recycled objects by prefab and hands them out again. An object goes through Spawn and
 * Recycle in turn; its entry records whether it is out, which tells a proper return from a
 * repeated one. The lists hold weak references, so objects destroyed while parked are passed over.
 */
#include "platform/engine/ObjectPool.h"

#include "platform/assets/Templates.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

namespace platform {

// Parked objects live under one switched-off object that survives scene loads, so they stay
// dormant until spawned again.
GameObject& ObjectPool::Store() {
    if (!_store) {
        GameObject& store = _engine.CreateObject("ObjectPool");
        store.SetActive(false);
        _engine.KeepAcrossScenes(store);
        _store = &store;
    }
    return *_store;
}

ObjectPool::Entry* ObjectPool::Find(const GameObject& object) {
    const auto it = _entries.find(&object);
    if (it == _entries.end())
        return nullptr;
    if (it->second.object.Get() != &object) {
        _entries.erase(it);
        return nullptr;
    }
    return &it->second;
}

GameObject* ObjectPool::Spawn(const Prefab& prefab, Transform* parent) {
    GameObject* object = nullptr;
    auto& pooled = _free[&prefab];
    while (!pooled.empty() && !object) {
        object = pooled.back().Get();
        pooled.pop_back();
        if (object && object->IsDestroyRequested())
            object = nullptr;
    }
    if (!object) {
        // Built under the switched-off store, so it stays dormant until placed.
        auto made = _templates.Instantiate(prefab, &Store());
        if (!made) {
            EngineLog::Error("ObjectPool: cannot spawn: " + made.Error());
            return nullptr;
        }
        object = made.Value();
    }
    _entries[object] = {object, &prefab, true};
    // Off before the move and on after it, so activation finds the object with its new parent and
    // place set.
    object->SetActive(false);
    object->SetParent(parent ? &parent->GetGameObject() : nullptr);
    object->GetTransform().SetLocalPosition({});
    object->GetTransform().SetLocalEulerAngles({});
    object->SetActive(true);
    return object;
}

void ObjectPool::Recycle(GameObject& object) {
    Entry* entry = Find(object);
    // Recycled twice, an object is parked by the first call and destroyed by the second; Spawn
    // then skips its leftover reference in _free.
    if (!entry || !entry->out) {
        if (entry)
            _entries.erase(&object);
        _engine.Destroy(object);
        return;
    }
    entry->out = false;
    object.SetActive(false);
    object.SetParent(&Store());
    _free[entry->prefab].emplace_back(&object);
}

size_t ObjectPool::PooledCount(const Prefab& prefab) const {
    const auto it = _free.find(&prefab);
    if (it == _free.end())
        return 0;
    size_t alive = 0;
    // A destroyed object's reference stays listed until Spawn pops it, so the list's length would
    // overcount.
    for (const auto& ref : it->second)
        alive += ref ? 1 : 0;
    return alive;
}

bool ObjectPool::IsOut(const GameObject& object) {
    const Entry* entry = Find(object);
    return entry && entry->out;
}

}  // namespace platform
