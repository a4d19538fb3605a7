#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/jni/JavaVm.h"
#include "platform/jni/JniThread.h"

// The one JVM of the test process, running the jar of Java stand-ins, with JNI misuse checks on.
inline JavaVM* TestJvm() {
    static JavaVM* const vm = [] {
        const std::string options[] = {"-Xcheck:jni"};
        auto started = platform::JavaVm::StartDesktop(GUNSIM_JNI_TEST_JAR, options);
        if (!started) {
            ADD_FAILURE() << "cannot start the test JVM: " << started.Error();
            return static_cast<JavaVM*>(nullptr);
        }
        return started.Value();
    }();
    return vm;
}

// Raw JNI access to the Java stand-in of the Android layer, apart from the bridge under test, so
// that what the stand-in received is read back without the bridge's own conversions.
class JavaStandIn {
public:
    static constexpr const char* CLASS = "com/vorn/lib/AndroidBridge";

    JavaStandIn() : _env(platform::JniThread::Env(TestJvm())) {
        _class = _env->FindClass(CLASS);
        Check("FindClass");
    }
    ~JavaStandIn() { _env->DeleteLocalRef(_class); }
    JavaStandIn(const JavaStandIn&) = delete;
    JavaStandIn& operator=(const JavaStandIn&) = delete;

    void Reset() {
        _env->CallStaticVoidMethod(_class, _env->GetStaticMethodID(_class, "Reset", "()V"));
        Check("Reset");
    }

    void SetAnswer(const char* field, bool value) {
        _env->SetStaticBooleanField(_class, _env->GetStaticFieldID(_class, field, "Z"),
                                    value ? JNI_TRUE : JNI_FALSE);
        Check(field);
    }

    // The text is given in UTF-16 so that it reaches Java without the bridge's converter.
    void SetAnswer(const char* field, std::optional<std::u16string_view> value) {
        jstring text = nullptr;
        if (value) {
            text = _env->NewString(reinterpret_cast<const jchar*>(value->data()),
                                   static_cast<jsize>(value->size()));
        }
        _env->SetStaticObjectField(
            _class, _env->GetStaticFieldID(_class, field, "Ljava/lang/String;"), text);
        Check(field);
        if (text != nullptr) {
            _env->DeleteLocalRef(text);
        }
    }

    void ThrowIn(const char* method) {
        SetAnswer("throwIn",
                  std::u16string(method, method + std::char_traits<char>::length(method)));
    }

    // Each call as the stand-in recorded it, e.g. ShowVideoAds(String:null,int:101); the records
    // are ASCII, non-ASCII characters written as \u{code point}.
    std::vector<std::string> TakeCalls() {
        auto calls = static_cast<jobjectArray>(_env->CallStaticObjectMethod(
            _class, _env->GetStaticMethodID(_class, "TakeCalls", "()[Ljava/lang/String;")));
        Check("TakeCalls");
        std::vector<std::string> result;
        const jsize count = _env->GetArrayLength(calls);
        for (jsize i = 0; i < count; ++i) {
            auto call = static_cast<jstring>(_env->GetObjectArrayElement(calls, i));
            const char* chars = _env->GetStringUTFChars(call, nullptr);
            result.emplace_back(chars);
            _env->ReleaseStringUTFChars(call, chars);
            _env->DeleteLocalRef(call);
        }
        _env->DeleteLocalRef(calls);
        return result;
    }

private:
    void Check(std::string_view what) {
        if (_env->ExceptionCheck()) {
            _env->ExceptionDescribe();
            _env->ExceptionClear();
            ADD_FAILURE() << "Java stand-in failed at " << what;
        }
    }

    JNIEnv* _env;
    jclass _class = nullptr;
};
