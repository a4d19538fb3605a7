#pragma once

#include <memory>

#include "platform/base/Result.h"
#include "root/JavaLayer.h"

// How a run reaches the Java layer.
struct JavaStartupOptions {
    // A headless run keeps the answers in step with its virtual frames and opens no links.
    bool headless = false;
};

// Connects the app to the Java layer through JavaLayer. On a phone the layer runs in the VM the
// app was started from; on a desktop a JVM is started from the Java found on the machine, with
// the desktop Java layer's jar (the installed one, else the build's). Fails with the reason when
// there is no VM, no Java runtime or no jar.
platform::Result<std::unique_ptr<JavaLayer>> ConnectJavaLayer(platform::Engine& engine,
                                                              const JavaStartupOptions& startup,
                                                              BackendOptions& options);
