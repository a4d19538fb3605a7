#pragma once

#include <jni.h>

#include <functional>
#include <string>

namespace platform {

// Receives the Java layer's callbacks: the name of the object addressed, the method name and the
// one text. It runs on the Java thread that sent the callback, so it only hands the texts on.
using NativeMessageSink =
    std::function<void(std::string object, std::string method, std::string text)>;

// Receives a link that reached the app while it runs (on Android, the activity's new intent),
// on the Java thread that passed it on.
using NativeDeepLinkSink = std::function<void(std::string url)>;

// Replaces the sink; an empty function drops callbacks until a new sink is set.
void SetNativeMessageSink(NativeMessageSink sink);
// The same for deep links.
void SetNativeDeepLinkSink(NativeDeepLinkSink sink);

// The native side of the Java class com.vorn.lib.NativeMessages.
class NativeMessages {
public:
    static constexpr const char* CLASS_NAME = "com/vorn/lib/NativeMessages";

    // Binds NativeMessages.Send and NativeMessages.OpenDeepLink to the sinks. Must run on a thread
    // that finds the app's classes (on Android, one that came from Java). False, with the reason
    // logged, when the class is not loaded.
    static bool Register(JavaVM* vm);
};

}  // namespace platform
