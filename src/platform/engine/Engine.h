#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/FrameSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/time/Clock.h"

namespace platform {

// What the engine owns but most of its users never touch; a file that uses one includes its
// header, so the engine's own header stays light.
class ComponentRegistry;
class ObjectPool;
class Resources;
class RoutineScheduler;
class Templates;
class Tweens;

struct EngineSettings {
    int screenWidth = 1080;
    int screenHeight = 1920;
    // The clock every wait and tween reads; the engine runs its own virtual clock when none is
    // given, which Tick advances.
    Clock* clock = nullptr;
    // Where resource paths are looked up.
    std::filesystem::path assetsRoot = "assets";
};

// Owns the scene and every process-wide piece of the app (singletons, services, scheduler), so
// a test can build a fresh app and tear it down again. One engine exists at a time.
class Engine final : public Scene {
public:
    explicit Engine(const EngineSettings& settings = {});
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr,
                             TransformKind kind = TransformKind::Plain) override;
    void Destroy(GameObject& object) override;
    void Destroy(Component& component) override;
    Engine& GetEngine() override { return *this; }

    // One frame: input, first activations, updates, routines, tweens, drawing, deferred
    // destroys, then the work other threads queued for the main thread.
    void Tick(double deltaSeconds);

    // When the next frame must run: at once while anything moves, counts frames or waits to be
    // started, destroyed or run on the main thread; at the earliest timed wait of a routine or a
    // frame system; or only when woken. A loop asks this after each frame to decide whether it
    // may sleep.
    FrameDue NextFrameDue() const;
    // The next frame's delta is at most this many seconds. A loop that slept while nothing moved
    // sets its frame period, so what an event started during the sleep does not leap ahead by
    // the time slept.
    void LimitNextDelta(double seconds) { _nextDeltaLimit = seconds; }

    double Time() const { return _time; }
    float DeltaTime() const { return _deltaTime; }
    uint64_t FrameCount() const { return _frame; }

    bool MirrorsLayout() const override { return _mirrorsLayout; }
    void SetMirrorsLayout(bool mirrors) { _mirrorsLayout = mirrors; }
    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }
    void SetScreenSize(int width, int height);

    // Any thread may queue work; it runs on the main thread at the end of the next frame.
    void PostToMainThread(std::function<void()> work);
    // Called, on the thread that queued it, whenever work is queued for the main thread or Wake
    // is called, so a loop sleeping between frames wakes for it. Set by a loop that sleeps; it
    // must be safe to call from any thread and must not call back into the engine.
    void SetWakeHook(std::function<void()> wake);
    // Any thread: wakes a sleeping loop, for work it will find without the queue (a stop
    // request).
    void Wake();
    // A named-object message as the Java layer sends it: queued from any thread, then delivered
    // on the main thread to the components of the first active object of that name.
    void SendNamedMessage(std::string objectName, std::string method, std::string text);

    // Objects marked so survive LoadScene; every other scene object is destroyed by it.
    void KeepAcrossScenes(GameObject& object) override;
    void LoadScene();

    size_t RootCount() const { return _roots.size(); }
    GameObject& Root(size_t index) const { return *_roots[index]; }
    GameObject* FindActiveObject(std::string_view name) const;
    GameObject* FindWithTag(std::string_view category, std::string_view name) const;
    template <class T>
    T* FindObjectOfType() const;

    Clock& GetClock() const { return *_clock; }
    Resources& GetResources() { return *_resources; }
    ComponentRegistry& GetComponentRegistry() { return *_registry; }
    Templates& GetTemplates() { return *_templates; }
    ObjectPool& GetPool() { return *_pool; }
    Tweens& GetTweens() { return *_tweens; }
    RoutineScheduler& GetRoutines() { return *_routines; }
    // The app's service registry.
    Services& GetServices() { return _services; }
    // The platform's backends chosen at start-up (save store, Java layer, notification service).
    Services& GetBackends() { return _backends; }

    void AddFrameSystem(FrameSystem& system);
    void RemoveFrameSystem(FrameSystem& system);

    // One-per-process instances (PersistentSingleton), kept per engine; a destroyed instance
    // reads as none.
    template <class T>
    T* Singleton() const;
    template <class T>
    void SetSingleton(T* instance);

private:
    friend class Component;
    friend class GameObject;

    void ScheduleFirstActivation(Component& component) override;
    void ScheduleUpdates(Component& component) override;
    void RunFirstActivations();
    void RunUpdates(float deltaSeconds);
    void RunDeferredDestroys();
    void DrainMainThreadQueue();
    void DeliverNamedMessage(const std::string& objectName, const std::string& method,
                             const std::string& text);
    std::unique_ptr<GameObject> TakeRoot(GameObject& object) override;
    void AdoptRoot(std::unique_ptr<GameObject> object) override;

    std::unique_ptr<VirtualClock> _ownClock;
    Clock* _clock;
    double _time = 0;
    float _deltaTime = 0;
    uint64_t _frame = 0;
    double _nextDeltaLimit = 0;  // none while zero
    int _screenWidth;
    bool _mirrorsLayout = false;
    int _screenHeight;

    const std::unique_ptr<Resources> _resources;
    const std::unique_ptr<ComponentRegistry> _registry;
    const std::unique_ptr<Templates> _templates;
    const std::unique_ptr<ObjectPool> _pool;
    const std::unique_ptr<Tweens> _tweens;
    // Services go before backends, since they use them until their last moment.
    Services _backends;
    Services _services;
    // Routines go first at teardown: their frames may hold handles to services.
    const std::unique_ptr<RoutineScheduler> _routines;

    std::vector<std::unique_ptr<GameObject>> _roots;
    std::vector<Ref<Component>> _pendingStarts;
    std::vector<Ref<Component>> _updating;
    std::vector<Ref<GameObject>> _pendingObjectDestroys;
    std::vector<Ref<Component>> _pendingComponentDestroys;
    std::vector<FrameSystem*> _systems;
    std::unordered_map<std::type_index, Ref<Object>> _singletons;

    // Also guards the wake hook, which other threads call.
    mutable std::mutex _queueMutex;
    std::vector<std::function<void()>> _mainThreadQueue;
    std::function<void()> _wake;
    std::vector<std::function<void()>> _draining;
};

template <class T>
T* Engine::FindObjectOfType() const {
    for (const auto& root : _roots) {
        if (T* found = root->GetComponentInChildren<T>(false))
            return found;
    }
    return nullptr;
}

template <class T>
T* Engine::Singleton() const {
    const auto it = _singletons.find(std::type_index(typeid(T)));
    return it == _singletons.end() ? nullptr : static_cast<T*>(it->second.Get());
}

template <class T>
void Engine::SetSingleton(T* instance) {
    _singletons[std::type_index(typeid(T))] = Ref<Object>(instance);
}

}  // namespace platform
