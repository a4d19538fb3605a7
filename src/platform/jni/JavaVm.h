#pragma once

#include <jni.h>

#include <span>
#include <string>
#include <string_view>

#include "platform/base/Result.h"

namespace platform {

// The process's one Java VM. On Android it is the VM SDL runs in; on the desktop it is started
// once by StartDesktop and never destroyed, since a process cannot create a second one.
class JavaVm {
public:
    // Null while there is none.
    static JavaVM* Get();

#ifndef __ANDROID__
    // Starts the desktop VM with `classPath` and any further JVM options ("-Xcheck:jni"), from
    // the libjvm that JvmLibrary locates.
    // A later call returns the VM already running when it asks for the same class path and fails
    // otherwise. The native methods of the callback class are registered when it is on the path.
    static Result<JavaVM*> StartDesktop(std::string_view classPath,
                                        std::span<const std::string> options = {});
#endif
};

}  // namespace platform
