#pragma once

#include <jni.h>

#include <string>

namespace platform {

// Reads a Java string as UTF-8 through its UTF-16 characters; a null reference reads as "".
class JniString {
public:
    static std::string Read(JNIEnv* env, jstring text);
};

}  // namespace platform
