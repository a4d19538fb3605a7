#pragma once

#include <jni.h>

#include <filesystem>
#include <optional>

#include "platform/base/Result.h"

namespace platform {

// The desktop's libjvm, found when the program runs rather than linked: the program then starts
// on a machine without Java, and uses whichever JDK or JRE the user has.
class JvmLibrary {
public:
    using CreateJavaVm = jint(JNICALL*)(JavaVM**, void**, void*);

    // libjvm.so under a Java home: lib/server from Java 9 on, jre/lib/<arch>/server before.
    static std::optional<std::filesystem::path> InHome(const std::filesystem::path& home);

    // The home of a `java` launcher, two folders above its real path (bin/java is commonly a
    // chain of links, /usr/bin/java through /etc/alternatives on Debian).
    static std::filesystem::path HomeOfLauncher(const std::filesystem::path& java);

    // JAVA_HOME's library first, else the one of the `java` on PATH; the reason names what was
    // tried when there is none.
    static Result<std::filesystem::path> Locate();

    // Opens `library` for the rest of the process and finds its JNI_CreateJavaVM.
    static Result<CreateJavaVm> Open(const std::filesystem::path& library);
};

}  // namespace platform
