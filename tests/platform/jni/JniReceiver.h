#pragma once

#include <memory>

#include "TestJvm.h"
#include "bridge/VornSdkHelper.h"
#include "platform/device/DeepLinks.h"
#include "platform/engine/Engine.h"
#include "platform/jni/JniJavaClass.h"
#include "platform/messaging/MessageHub.h"

// A bare engine whose Java backend is the test JVM's bridge class, with the hub and the callback
// receiver that the bridge's answers reach. Returns the hub.
inline platform::IMessageHub& AddJniReceiver(platform::Engine& engine) {
    auto& backends = engine.GetBackends();
    backends.Register<platform::JavaClass>(
        std::make_unique<platform::JniJavaClass>(TestJvm(), "com.vorn.lib.AndroidBridge"));
    backends.Register<platform::DeepLinks>(std::make_unique<platform::DeepLinks>());
    auto& hub = engine.GetServices().Register<platform::IMessageHub>(
        std::make_unique<platform::MessageHub>());
    engine.CreateObject("Receiver").AddComponent<VornSdkHelper>();
    return hub;
}
