/*
 * Finds the calling thread's JNI environment, attaching the thread on first use. A thread-local
 * object then detaches it at thread exit, so callers need no cleanup, but the pointer must not be
 * passed to another thread.
 */
#include "platform/jni/JniThread.h"

#include <fmt/format.h>

#include "platform/base/Log.h"

namespace platform {
namespace {

// Detaches, at the end of its thread, a thread that JniThread attached.
struct Detacher {
    JavaVM* vm = nullptr;
    ~Detacher() {
        if (vm != nullptr) {
            vm->DetachCurrentThread();
        }
    }
};

}  // namespace

JNIEnv* JniThread::Env(JavaVM* vm) {
    if (vm == nullptr) {
        return nullptr;
    }
    JNIEnv* env = nullptr;
    const jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_OK) {
        return env;
    }
    // Only a detached thread can be helped by attaching.
    if (status != JNI_EDETACHED) {
        Log::Error(
            fmt::format("JNI: the VM does not offer JNI version 1.6 (GetEnv returned {})", status));
        return nullptr;
    }
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("gunsim native"), nullptr};
#ifdef __ANDROID__
    const jint attached = vm->AttachCurrentThread(&env, &args);
#else
    const jint attached = vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args);
#endif
    if (attached != JNI_OK) {
        Log::Error(
            fmt::format("JNI: cannot attach the calling thread to the VM (error {})", attached));
        return nullptr;
    }
    // Reached only by threads attached here. Threads that Java created or attached elsewhere
    // return earlier, so they are not detached behind their owner's back.
    thread_local Detacher detacher;
    detacher.vm = vm;
    return env;
}

}  // namespace platform
