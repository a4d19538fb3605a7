/*
 * Hands out the process's one JavaVM pointer. The Android build asks SDL for it. The desktop build
 * keeps the pointer, its class path and a mutex in one heap object that both Get and StartDesktop
 * lock, so Get waits while a start is in progress. StartDesktop goes from locating libjvm through
 * opening it to creating the VM, and publishes the pointer only after creation succeeds.
 */
#include "platform/jni/JavaVm.h"

#include "platform/jni/JvmLibrary.h"
#include "platform/jni/NativeMessages.h"

#ifdef __ANDROID__
#include <SDL.h>
#include <SDL_system.h>
#else
#include <fmt/format.h>

#include <mutex>
#include <vector>
#endif

namespace platform {

#ifdef __ANDROID__

JavaVM* JavaVm::Get() {
    // SDL2 hands out the environment of the calling thread, attaching it if needed; the VM is
    // the same for every thread.
    static JavaVM* const vm = [] {
        JavaVM* found = nullptr;
        if (auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv())) {
            env->GetJavaVM(&found);
        }
        return found;
    }();
    return vm;
}

#else

namespace {

// Never destroyed: destroying the VM would not allow another one in this process anyway, and
// Java threads may still call in while static objects are torn down.
struct DesktopVm {
    std::mutex mutex;
    JavaVM* vm = nullptr;
    std::string classPath;
};

DesktopVm& Desktop() {
    static auto* const desktop = new DesktopVm;
    return *desktop;
}

}  // namespace

JavaVM* JavaVm::Get() {
    DesktopVm& desktop = Desktop();
    std::lock_guard lock(desktop.mutex);
    return desktop.vm;
}

Result<JavaVM*> JavaVm::StartDesktop(std::string_view classPath,
                                     std::span<const std::string> options) {
    DesktopVm& desktop = Desktop();
    std::lock_guard lock(desktop.mutex);
    if (desktop.vm != nullptr) {
        // Only the class path is compared; options passed to a later call have no effect on the
        // running VM.
        if (desktop.classPath != classPath) {
            return Result<JavaVM*>::Fail(
                fmt::format("a Java VM with class path {} is already running; a process has only "
                            "one",
                            desktop.classPath));
        }
        return Result<JavaVM*>::Ok(desktop.vm);
    }

    const auto library = JvmLibrary::Locate();
    if (!library)
        return Result<JavaVM*>::Fail(library.Error());
    const auto create = JvmLibrary::Open(library.Value());
    if (!create)
        return Result<JavaVM*>::Fail(create.Error());

    std::vector<std::string> texts{fmt::format("-Djava.class.path={}", classPath)};
    texts.insert(texts.end(), options.begin(), options.end());
    std::vector<JavaVMOption> vmOptions(texts.size());
    // Taken only once texts is complete, because the VM gets raw pointers into its strings and
    // growing the vector would invalidate them. One extra option gives two entries, the class path
    // first.
    for (size_t i = 0; i < texts.size(); ++i) {
        vmOptions[i].optionString = texts[i].data();
    }
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_6;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    // An option the VM doesn't know makes creation fail instead of being ignored.
    args.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    const jint created = create.Value()(&vm, reinterpret_cast<void**>(&env), &args);
    if (created != JNI_OK) {
        return Result<JavaVM*>::Fail(fmt::format("the Java VM of {} did not start (error {})",
                                                 library.Value().string(), created));
    }
    desktop.vm = vm;
    desktop.classPath = classPath;
    // The result is ignored, so the VM counts as started even when the callback class is missing.
    // The mutex is still held here: Register must not call Get or StartDesktop.
    NativeMessages::Register(vm);
    return Result<JavaVM*>::Ok(vm);
}

#endif

}  // namespace platform
