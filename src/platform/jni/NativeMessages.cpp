/*
 * Carries calls from Java to C++ sinks. Register binds two native functions to the Java class;
 * when Java calls one, it takes the current sink from its slot, converts the strings to UTF-8 and
 * runs the sink on that same Java thread. The slots are shared between threads and independent of
 * registration, so sinks may be set before or after Register. A callback that finds no sink is
 * logged and dropped.
 */
#include "platform/jni/NativeMessages.h"

#include <fmt/format.h>

#include <exception>
#include <iterator>
#include <memory>
#include <mutex>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/jni/JniString.h"
#include "platform/jni/JniThread.h"

namespace platform {
namespace {

// Java threads may send while a sink is replaced, so each call holds its own reference to the
// sink it calls.
template <class Sink>
struct SinkSlot {
    std::mutex mutex;
    std::shared_ptr<const Sink> sink;

    // Returns a copy of the pointer, so the lock is released before the sink runs. A sink may
    // therefore replace itself, and the one running stays alive until its call ends.
    std::shared_ptr<const Sink> Get() {
        std::lock_guard lock(mutex);
        return sink;
    }
    void Set(Sink replacement) {
        // An empty function is stored as a null pointer. The new sink is built before locking,
        // which keeps the allocation outside the lock.
        auto shared = replacement ? std::make_shared<const Sink>(std::move(replacement)) : nullptr;
        std::lock_guard lock(mutex);
        sink = std::move(shared);
    }
};

// One slot exists per sink type. It is never freed, so a Java thread that calls during static
// teardown still finds a valid mutex.
template <class Sink>
SinkSlot<Sink>& Slot() {
    static auto* const slot = new SinkSlot<Sink>;
    return *slot;
}

void JNICALL Send(JNIEnv* env, jclass, jstring object, jstring method, jstring text) {
    const std::shared_ptr<const NativeMessageSink> sink = Slot<NativeMessageSink>().Get();
    // No C++ exception may unwind into the Java frames that called us.
    try {
        // The names are read before the sink is checked because the warning prints them; the text
        // is converted only when there is a receiver.
        std::string objectName = JniString::Read(env, object);
        std::string methodName = JniString::Read(env, method);
        if (!sink || !*sink) {
            Log::Warning(fmt::format("JNI: callback {}.{} arrived with no receiver; dropped",
                                     objectName, methodName));
            return;
        }
        (*sink)(std::move(objectName), std::move(methodName), JniString::Read(env, text));
    } catch (const std::exception& e) {
        Log::Error(fmt::format("JNI: a callback from Java failed: {}", e.what()));
    } catch (...) {
        Log::Error("JNI: a callback from Java failed with an unknown error");
    }
}

void JNICALL OpenDeepLink(JNIEnv* env, jclass, jstring url) {
    const std::shared_ptr<const NativeDeepLinkSink> sink = Slot<NativeDeepLinkSink>().Get();
    // The same barrier as in Send: exceptions from the conversion or the sink end here.
    try {
        std::string link = JniString::Read(env, url);
        if (!sink || !*sink) {
            Log::Warning("JNI: a deep link arrived with no receiver; dropped");
            return;
        }
        (*sink)(std::move(link));
    } catch (const std::exception& e) {
        Log::Error(fmt::format("JNI: a deep link from Java failed: {}", e.what()));
    } catch (...) {
        Log::Error("JNI: a deep link from Java failed with an unknown error");
    }
}

}  // namespace

void SetNativeMessageSink(NativeMessageSink sink) {
    Slot<NativeMessageSink>().Set(std::move(sink));
}

void SetNativeDeepLinkSink(NativeDeepLinkSink sink) {
    Slot<NativeDeepLinkSink>().Set(std::move(sink));
}

bool NativeMessages::Register(JavaVM* vm) {
    JNIEnv* env = JniThread::Env(vm);
    if (env == nullptr) {
        Log::Error("JNI: no Java VM to register the callback entry point with");
        return false;
    }
    jclass type = env->FindClass(CLASS_NAME);
    if (type == nullptr || env->ExceptionCheck()) {
        // Without this the pending NoClassDefFoundError would surface in the caller's next JNI
        // use.
        env->ExceptionClear();
        Log::Error(fmt::format("JNI: class {} not found; Java callbacks cannot reach the app",
                               CLASS_NAME));
        return false;
    }
    // Names and signatures must match the Java declarations exactly. The three String parameters
    // of Send correspond to the three jstring parameters after the environment and class; the
    // class parameter means both methods are static in Java.
    const JNINativeMethod methods[] = {
        {const_cast<char*>("Send"),
         const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&Send)},
        {const_cast<char*>("OpenDeepLink"), const_cast<char*>("(Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&OpenDeepLink)},
    };
    const jint registered =
        env->RegisterNatives(type, methods, static_cast<jint>(std::size(methods)));
    env->DeleteLocalRef(type);
    // A name or signature that the class lacks raises NoSuchMethodError, which is cleared so that
    // it doesn't reach the caller.
    if (registered != JNI_OK || env->ExceptionCheck()) {
        env->ExceptionClear();
        Log::Error(fmt::format("JNI: cannot bind the native methods of {} (error {})", CLASS_NAME,
                               registered));
        return false;
    }
    return true;
}

}  // namespace platform
