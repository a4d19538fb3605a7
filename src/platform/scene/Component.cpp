#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace platform {

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

Engine& Component::GetEngine() const {
    return _gameObject->GetEngine();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyRequested && _gameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    RefreshEnabledState();
}

void Component::WantUpdates(bool wanted) {
    if (_wantsUpdates == wanted)
        return;
    _wantsUpdates = wanted;
    if (wanted)
        _gameObject->GetScene().ScheduleUpdates(*this);
}

void Component::RunCreated() {
    if (_created)
        return;
    _created = true;
    OnCreated();
}

// Brings the enabled hooks in line with the component's and its object's state. Each call
// re-checks the state, since a hook may change it (a component that disables its own object).
void Component::RefreshEnabledState() {
    const bool shouldBeEnabled = IsActiveAndEnabled();
    if (shouldBeEnabled && !_created)
        RunCreated();
    if (shouldBeEnabled == _enabledState || shouldBeEnabled != IsActiveAndEnabled())
        return;
    _enabledState = shouldBeEnabled;
    if (shouldBeEnabled) {
        if (!_started)
            _gameObject->GetScene().ScheduleFirstActivation(*this);
        OnEnabled();
    } else {
        OnDisabled();
    }
}

void Component::RunDestroyed() {
    if (_enabledState) {
        _enabledState = false;
        OnDisabled();
    }
    if (_created)
        OnDestroyed();
    EndLife();
}

}  // namespace platform
