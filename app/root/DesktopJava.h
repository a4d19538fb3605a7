#pragma once

#include <memory>

#include "platform/base/Result.h"
#include "root/JavaLayer.h"

// How a desktop run reaches the Java layer.
struct DesktopJavaOptions {
    // A headless run keeps its answers in step with its virtual frames and opens no links.
    bool headless = false;
};

// The phone's path on a desktop: starts a JVM from the Java found on the machine with the
// desktop Java layer's jar (the installed one, else the build's), and connects the app to it.
// Fails with the reason when no Java runtime or no jar is there.
platform::Result<std::unique_ptr<JavaLayer>> ConnectDesktopJava(platform::Engine& engine,
                                                                const DesktopJavaOptions& desktop,
                                                                BackendOptions& options);
