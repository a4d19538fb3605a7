#include "platform/jni/NativeMessages.h"

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <mutex>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/jni/JniString.h"
#include "platform/jni/JniThread.h"

namespace platform {
namespace {

// Java threads may send while the sink is replaced, so each Send holds its own reference to
// the sink it calls.
struct SinkSlot {
    std::mutex mutex;
    std::shared_ptr<const NativeMessageSink> sink;
};

SinkSlot& Slot() {
    static auto* const slot = new SinkSlot;
    return *slot;
}

void JNICALL Send(JNIEnv* env, jclass, jstring object, jstring method, jstring text) {
    std::shared_ptr<const NativeMessageSink> sink;
    {
        std::lock_guard lock(Slot().mutex);
        sink = Slot().sink;
    }
    // No C++ exception may unwind into the Java frames that called us.
    try {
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

}  // namespace

void SetNativeMessageSink(NativeMessageSink sink) {
    auto shared = sink ? std::make_shared<const NativeMessageSink>(std::move(sink)) : nullptr;
    std::lock_guard lock(Slot().mutex);
    Slot().sink = std::move(shared);
}

bool NativeMessages::Register(JavaVM* vm) {
    JNIEnv* env = JniThread::Env(vm);
    if (env == nullptr) {
        Log::Error("JNI: no Java VM to register the callback entry point with");
        return false;
    }
    jclass type = env->FindClass(CLASS_NAME);
    if (type == nullptr || env->ExceptionCheck()) {
        env->ExceptionClear();
        Log::Error(fmt::format("JNI: class {} not found; Java callbacks cannot reach the app",
                               CLASS_NAME));
        return false;
    }
    const JNINativeMethod methods[] = {
        {const_cast<char*>("Send"),
         const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&Send)},
    };
    const jint registered = env->RegisterNatives(type, methods, 1);
    env->DeleteLocalRef(type);
    if (registered != JNI_OK || env->ExceptionCheck()) {
        env->ExceptionClear();
        Log::Error(fmt::format("JNI: cannot bind {}.Send (error {})", CLASS_NAME, registered));
        return false;
    }
    return true;
}

}  // namespace platform
