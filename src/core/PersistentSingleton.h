#pragma once

#include "platform/engine/Engine.h"

// A component the process keeps exactly one of, surviving scene loads. The first instance to be
// created stays; a later one destroys its whole scene object in its creation step and does
// nothing else, so a second root never registers a second set of services.
template <class T>
class PersistentSingleton : public platform::Component {
public:
    // The kept instance; adopts an active one from the scene, or makes one on a new object.
    static T& Instance();

protected:
    void OnCreated() final;
    // The derived class's own creation work; runs only on the kept instance.
    virtual void OnSingletonCreated() {}
};

template <class T>
T& PersistentSingleton<T>::Instance() {
    platform::Engine& engine = platform::Engine::Current();
    if (T* kept = engine.Singleton<T>())
        return *kept;
    if (T* found = engine.FindObjectOfType<T>()) {
        engine.SetSingleton<T>(found);
        return *found;
    }
    engine.CreateObject("PersistentSingleton").template AddComponent<T>();
    return *engine.Singleton<T>();
}

template <class T>
void PersistentSingleton<T>::OnCreated() {
    platform::Engine& engine = GetEngine();
    T* const self = static_cast<T*>(this);
    T* const kept = engine.Singleton<T>();
    if (!kept) {
        engine.SetSingleton<T>(self);
        engine.KeepAcrossScenes(GetGameObject());
    } else if (kept != self) {
        engine.Destroy(GetGameObject());
        return;
    }
    OnSingletonCreated();
}
