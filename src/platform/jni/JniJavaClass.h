#pragma once

#include <jni.h>

#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/JavaClass.h"

namespace platform {

// A Java class reached over JNI. The class is bound once, by its dotted name, on the
// constructing thread: on Android only a thread that came from Java finds the app's classes, so
// the global reference taken here serves every later thread. Method ids are cached per name and
// signature, so a repeated call does no lookup and no allocation.
//
// Nothing here throws or stops the app: a missing class or method is logged once per method and
// signature, a Java exception is logged and cleared at every call, and the call returns false or
// the empty string.
class JniJavaClass final : public JavaClass {
public:
    enum class ResultKind { Void, Bool, String };
    static constexpr size_t MAX_ARGS = 16;

    JniJavaClass(JavaVM* vm, std::string_view dottedName);
    ~JniJavaClass() override;
    JniJavaClass(const JniJavaClass&) = delete;
    JniJavaClass& operator=(const JniJavaClass&) = delete;

    void CallStatic(std::string_view method, std::span<const JavaArg> args) override;
    bool CallStaticBool(std::string_view method, std::span<const JavaArg> args) override;
    std::string CallStaticString(std::string_view method, std::span<const JavaArg> args) override;

    const std::string& ClassName() const { return _className; }
    bool IsBound() const { return _class != nullptr; }

    // The JNI signature of a static method taking `args` and returning `result`, for example
    // "(Ljava/lang/String;I)V".
    static std::string Signature(std::span<const JavaArg> args, ResultKind result);

private:
    struct Method {
        std::string name;
        std::string signature;
        jmethodID id = nullptr;
    };

    jmethodID Find(JNIEnv* env, std::string_view method, std::string_view signature);
    template <class Call>
    bool Invoke(std::string_view method, std::span<const JavaArg> args, ResultKind result,
                Call&& call);

    JavaVM* const _vm;
    const std::string _className;
    jclass _class = nullptr;
    std::mutex _mutex;
    std::vector<Method> _methods;
};

}  // namespace platform
