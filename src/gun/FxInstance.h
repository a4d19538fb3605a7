#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// One effect on screen: the object spawned from the pool and the seconds it has left.
struct FxInstance {
    platform::Ref<platform::GameObject> instance;
    float lifeTime = 0;
};
