/*
 * Runs the app frame by frame over the trees of objects whose roots it owns. Tick reads the clock,
 * then passes the frame through the frame systems, first activations, updates, routines, tweens
 * and drawing, and ends with destroys and queued work. Requests made during a frame go into lists
 * of weak references that a later step takes up, so an object may vanish in between. NextFrameDue
 * reads those lists to tell whether a loop may sleep. Other threads hand in work through a queue
 * that shares one mutex with the wake hook.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cassert>

#include "platform/assets/Resources.h"
#include "platform/assets/Templates.h"
#include "platform/base/Log.h"
#include "platform/engine/ObjectPool.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Tweens.h"

namespace platform {

namespace {
Engine* gCurrent = nullptr;

// Whether the object or one of its parents waits for its end-of-frame destruction.
bool IsBeingDestroyed(const GameObject& object) {
    // A destroy request marks the object it names, not its children, so the parents have to be
    // asked too.
    for (const GameObject* o = &object; o; o = o->Parent()) {
        if (o->IsDestroyRequested())
            return true;
    }
    return false;
}
}  // namespace

// Relies on the declaration order in the header: the own clock, then the pointer to the clock in
// use, then the first reading. _time starts at that reading, so the first frame measures time
// since construction, not since the clock's zero.
Engine::Engine(const EngineSettings& settings)
    : _ownClock(settings.clock ? nullptr : std::make_unique<VirtualClock>()),
      _clock(settings.clock ? settings.clock : _ownClock.get()),
      _time(_clock->Now()),
      _screenWidth(settings.screenWidth),
      _screenHeight(settings.screenHeight),
      _resources(std::make_unique<Resources>(settings.assetsRoot)),
      _registry(std::make_unique<ComponentRegistry>()),
      _templates(std::make_unique<Templates>(*this, *_resources, *_registry)),
      _pool(std::make_unique<ObjectPool>(*this, *_templates)),
      _tweens(std::make_unique<Tweens>()),
      _routines(std::make_unique<RoutineScheduler>()) {
    assert(!gCurrent && "only one Engine may exist at a time");
    gCurrent = this;
}

Engine::~Engine() {
    // The scene goes first, while everything its components may reach in their last hooks
    // still exists.
    while (!_roots.empty()) {
        _roots.back()->DestroyTree();
        _roots.pop_back();
    }
    _services.Clear();
    _backends.Clear();
    gCurrent = nullptr;
}

Engine& Engine::Current() {
    assert(gCurrent && "no Engine exists");
    return *gCurrent;
}

Engine* Engine::TryCurrent() {
    return gCurrent;
}

GameObject& Engine::CreateObject(std::string name, GameObject* parent, TransformKind kind) {
    auto object = std::make_unique<GameObject>(*this, std::move(name), kind);
    GameObject& ref = *object;
    if (parent) {
        object->_parent = parent;
        parent->_children.push_back(std::move(object));
    } else {
        _roots.push_back(std::move(object));
    }
    return ref;
}

void Engine::Destroy(GameObject& object) {
    if (object._destroyRequested)
        return;
    // The object stays alive until RunDeferredDestroys, so code further up the call stack can go
    // on using it; the flag keeps a second request from queueing it twice.
    object._destroyRequested = true;
    _pendingObjectDestroys.emplace_back(&object);
}

void Engine::Destroy(Component& component) {
    if (component._destroyRequested)
        return;
    component._destroyRequested = true;
    _pendingComponentDestroys.emplace_back(&component);
}

void Engine::Tick(double deltaSeconds) {
    // Given an outside clock, deltaSeconds has no effect: the frame's length comes from that clock
    // alone.
    if (_ownClock)
        _ownClock->Advance(deltaSeconds);
    const double now = _clock->Now();
    double delta = now - _time;
    // The limit holds for one frame. With _time at 10, the clock at 15 and a limit of 0.5, delta
    // is 0.5 while _time still becomes 15: updates and tweens move half a second, yet routines are
    // given the full time.
    if (_nextDeltaLimit > 0) {
        delta = std::min(delta, _nextDeltaLimit);
        _nextDeltaLimit = 0;
    }
    _deltaTime = static_cast<float>(delta);
    _time = now;
    ++_frame;

    for (size_t i = 0; i < _systems.size(); ++i)
        _systems[i]->BeforeUpdate(*this);
    RunFirstActivations();
    RunUpdates(_deltaTime);
    _routines->Update(_time, _frame);
    _tweens->Update(_deltaTime);
    for (size_t i = 0; i < _systems.size(); ++i)
        _systems[i]->Render(*this);
    RunDeferredDestroys();
    DrainMainThreadQueue();
}

FrameDue Engine::NextFrameDue() const {
    if (!_pendingStarts.empty() || !_pendingObjectDestroys.empty() ||
        !_pendingComponentDestroys.empty() || _tweens->ActiveCount() > 0) {
        return FrameDue::AtOnce();
    }
    for (const Ref<Component>& ref : _updating) {
        const Component* c = ref.Get();
        if (c && c->_wantsUpdates && c->IsActiveAndEnabled() && c->NeedsNextFrame())
            return FrameDue::AtOnce();
    }
    {
        std::lock_guard lock(_queueMutex);
        if (!_mainThreadQueue.empty())
            return FrameDue::AtOnce();
    }
    FrameDue due = _routines->NextWake();
    for (const FrameSystem* system : _systems) {
        if (due.IsAtOnce())
            break;
        due = due.Or(system->NextFrameDue());
    }
    return due;
}

void Engine::SetScreenSize(int width, int height) {
    _screenWidth = width;
    _screenHeight = height;
}

void Engine::ScheduleUpdates(Component& component) {
    // Switched off and on again before its entry was dropped, it is still listed; a second
    // entry would update it twice a frame for good.
    if (component._updatesListed)
        return;
    component._updatesListed = true;
    _updating.emplace_back(&component);
}

void Engine::ScheduleFirstActivation(Component& component) {
    if (component._startPending)
        return;
    component._startPending = true;
    _pendingStarts.emplace_back(&component);
}

// Components that become active during this phase are started in it too, so an object spawned
// by another's first activation does not wait a frame.
void Engine::RunFirstActivations() {
    while (!_pendingStarts.empty()) {
        std::vector<Ref<Component>> batch;
        // Hooks append to the emptied list, not to the batch being walked; the outer loop takes up
        // what they added.
        batch.swap(_pendingStarts);
        for (const Ref<Component>& ref : batch) {
            Component* c = ref.Get();
            if (!c)
                continue;
            // Cleared before the checks, so a component passed over here because it is inactive
            // can be scheduled again later.
            c->_startPending = false;
            if (c->_started || !c->IsActiveAndEnabled() || IsBeingDestroyed(c->GetGameObject())) {
                continue;
            }
            // Set before the hook, so a component that switches itself off and on inside it is not
            // activated a second time.
            c->_started = true;
            c->OnFirstActivated();
        }
    }
}

void Engine::RunUpdates(float deltaSeconds) {
    // The count is fixed up front: components listed by an update wait for the next frame. Entries
    // are read by index because the list may move in memory as it grows, and are dropped after the
    // loop so that no index shifts.
    const size_t count = _updating.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _updating[i].Get();
        if (c && c->_wantsUpdates && c->_started && c->IsActiveAndEnabled()) {
            c->OnUpdate(deltaSeconds);
        }
    }
    std::erase_if(_updating, [](const Ref<Component>& r) {
        if (r && r->_wantsUpdates)
            return false;
        // Without this, ScheduleUpdates would take the component for listed and it would not be
        // updated again.
        if (r)
            r->_updatesListed = false;
        return true;
    });
}

void Engine::RunDeferredDestroys() {
    // Destroy hooks may ask for more destroys, so rounds repeat until both lists are empty.
    while (!_pendingObjectDestroys.empty() || !_pendingComponentDestroys.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(_pendingComponentDestroys);
        for (const Ref<Component>& ref : components) {
            Component* c = ref.Get();
            if (!c)
                continue;
            GameObject& owner = *c->_gameObject;
            c->RunDestroyed();
            std::erase_if(owner._components, [c](const auto& p) { return p.get() == c; });
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(_pendingObjectDestroys);
        for (const Ref<GameObject>& ref : objects) {
            GameObject* o = ref.Get();
            if (!o)
                continue;  // already gone with a destroyed parent
            o->DestroyTree();
            o->Detach();  // the returned owner frees the object here
        }
    }
}

void Engine::PostToMainThread(std::function<void()> work) {
    std::lock_guard lock(_queueMutex);
    _mainThreadQueue.push_back(std::move(work));
    // The hook runs under the lock, so one that posted work would deadlock on this mutex.
    if (_wake)
        _wake();
}

void Engine::SetWakeHook(std::function<void()> wake) {
    std::lock_guard lock(_queueMutex);
    // Since the hook is called under the same lock, no other thread is still inside the old one
    // once this returns.
    _wake = std::move(wake);
}

void Engine::Wake() {
    std::lock_guard lock(_queueMutex);
    if (_wake)
        _wake();
}

void Engine::SendNamedMessage(std::string objectName, std::string method, std::string text) {
    // The target is looked up at delivery: an object made after the send can receive the message,
    // one switched off meanwhile cannot.
    PostToMainThread([this, objectName = std::move(objectName), method = std::move(method),
                      text = std::move(text)] { DeliverNamedMessage(objectName, method, text); });
}

void Engine::DeliverNamedMessage(const std::string& objectName, const std::string& method,
                                 const std::string& text) {
    GameObject* target = FindActiveObject(objectName);
    if (!target) {
        EngineLog::Error("message " + method + " for " + objectName +
                         ": no active object of that name");
        return;
    }
    for (size_t i = 0; i < target->_components.size(); ++i) {
        if (target->_components[i]->ReceiveMessage(method, text))
            return;
    }
    EngineLog::Error("message " + method + " for " + objectName + ": no component handles it");
}

void Engine::DrainMainThreadQueue() {
    {
        std::lock_guard lock(_queueMutex);
        // Work runs outside the lock so that it may post more. What it posts lands in the other
        // list and waits for the next frame, so a task that posts itself again runs once per frame
        // instead of holding this loop forever.
        _draining.swap(_mainThreadQueue);
    }
    for (auto& work : _draining)
        work();
    _draining.clear();
}

void Engine::KeepAcrossScenes(GameObject& object) {
    GameObject* root = &object;
    // LoadScene looks at the mark on roots alone, so marking a child keeps its whole tree.
    while (root->_parent)
        root = root->_parent;
    root->_keepAcrossScenes = true;
}

void Engine::LoadScene() {
    // The loop just queues the roots: destroying one takes it out of _roots, which would upset the
    // iteration.
    for (const auto& root : _roots) {
        if (!root->_keepAcrossScenes)
            Destroy(*root);
    }
    RunDeferredDestroys();
}

namespace {
GameObject* FindActiveIn(GameObject& object, std::string_view name) {
    // An inactive object hides everything below it, whatever its children's own switches say.
    if (!object.ActiveSelf())
        return nullptr;
    if (object.Name() == name)
        return &object;
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (GameObject* found = FindActiveIn(object.Child(i), name))
            return found;
    }
    return nullptr;
}

GameObject* FindTaggedIn(GameObject& object, std::string_view category, std::string_view name) {
    // Inactive objects count here, unlike in FindActiveIn.
    if (object.HasTag(category, name))
        return &object;
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (GameObject* found = FindTaggedIn(object.Child(i), category, name))
            return found;
    }
    return nullptr;
}
}  // namespace

GameObject* Engine::FindActiveObject(std::string_view name) const {
    // Depth first within each root: with roots A and X, where A also has a child X, the child is
    // found.
    for (const auto& root : _roots) {
        if (GameObject* found = FindActiveIn(*root, name))
            return found;
    }
    return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view category, std::string_view name) const {
    for (const auto& root : _roots) {
        if (GameObject* found = FindTaggedIn(*root, category, name))
            return found;
    }
    return nullptr;
}

void Engine::AddFrameSystem(FrameSystem& system) {
    _systems.push_back(&system);
}

void Engine::RemoveFrameSystem(FrameSystem& system) {
    std::erase(_systems, &system);
}

std::unique_ptr<GameObject> Engine::TakeRoot(GameObject& object) {
    const auto it = std::find_if(_roots.begin(), _roots.end(),
                                 [&](const auto& r) { return r.get() == &object; });
    assert(it != _roots.end() && "a root object missing from the scene");
    std::unique_ptr<GameObject> owned = std::move(*it);
    _roots.erase(it);
    return owned;
}

void Engine::AdoptRoot(std::unique_ptr<GameObject> object) {
    _roots.push_back(std::move(object));
}

}  // namespace platform
