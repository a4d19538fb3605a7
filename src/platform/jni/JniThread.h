#pragma once

#include <jni.h>

namespace platform {

// The JNI environment of the calling thread. A thread the VM does not know yet is attached
// here and detached again when it ends, since a thread that exits while attached leaks its Java
// peer (and aborts the process on Android).
class JniThread {
public:
    // Null when the VM is null or refuses to attach the thread; the reason is logged.
    static JNIEnv* Env(JavaVM* vm);
};

}  // namespace platform
