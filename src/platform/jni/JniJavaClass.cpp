/*
 * Calls static Java methods with string, int and bool arguments and returns nothing, a bool or a
 * string. The public calls pass a small lambda to Invoke, which builds the signature, gets the
 * thread's environment, looks up the method id through Find, converts the arguments, runs the
 * lambda and cleans up. The class reference is set only in the constructor and then just read,
 * while the method cache is shared between threads under a mutex. Failures end as a log entry and
 * an empty result.
 */
#include "platform/jni/JniJavaClass.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <variant>

#include "platform/base/Log.h"
#include "platform/jni/JniString.h"
#include "platform/jni/JniThread.h"
#include "platform/jni/Utf16.h"

namespace platform {
namespace {

constexpr std::string_view STRING_CODE = "Ljava/lang/String;";

// Builds a signature on the stack, so that the hot path does not allocate.
class SignatureText {
public:
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): _text, see below
    SignatureText(std::span<const JavaArg> args, JniJavaClass::ResultKind result) {
        // Where asserts are compiled out, the clamp below still keeps a longer list inside the
        // buffer, and Invoke then refuses the call.
        assert(args.size() <= JniJavaClass::MAX_ARGS &&
               "JniJavaClass: more arguments than one static call takes");
        Append("(");
        for (const JavaArg& arg : args.first(std::min(args.size(), JniJavaClass::MAX_ARGS))) {
            // The type held decides the code, not the value: an empty optional still counts as a
            // String parameter.
            if (std::holds_alternative<std::optional<std::string>>(arg)) {
                Append(STRING_CODE);
            } else if (std::holds_alternative<int32_t>(arg)) {
                Append("I");
            } else {
                Append("Z");
            }
        }
        Append(")");
        switch (result) {
            case JniJavaClass::ResultKind::Void:
                Append("V");
                break;
            case JniJavaClass::ResultKind::Bool:
                Append("Z");
                break;
            case JniJavaClass::ResultKind::String:
                Append(STRING_CODE);
                break;
        }
        // The terminator isn't counted in _size, so View leaves it out while CString can rely on
        // it.
        _text[_size] = '\0';
    }

    std::string_view View() const { return {_text.data(), _size}; }
    const char* CString() const { return _text.data(); }

private:
    // Does no bounds check; the size of _text has to cover the longest signature. With 16 string
    // arguments and a string result that is 1 + 16 * 18 + 1 + 18 = 308 characters plus the
    // terminator, within the 310 reserved. A longer type code or a new result kind must keep this
    // true.
    void Append(std::string_view part) {
        std::copy(part.begin(), part.end(), _text.begin() + static_cast<ptrdiff_t>(_size));
        _size += part.size();
    }

    // Left uninitialised on purpose: zeroing it costs more than the rest of a call's own work.
    std::array<char, 4 + (JniJavaClass::MAX_ARGS + 1) * STRING_CODE.size()> _text;
    size_t _size = 0;
};

// Takes the pending exception off the thread and describes it by its toString.
std::string TakeException(JNIEnv* env) {
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared before anything else, since JNI forbids most calls, GetMethodID and CallObjectMethod
    // among them, while an exception is pending.
    env->ExceptionClear();
    if (thrown == nullptr) {
        return "an unknown exception";
    }
    std::string description = "an exception that cannot describe itself";
    jclass type = env->GetObjectClass(thrown);
    jmethodID toString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
    if (toString != nullptr) {
        auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        // toString is Java code and may throw as well; the default description then stays, and the
        // ExceptionClear below removes the second exception.
        if (!env->ExceptionCheck() && text != nullptr) {
            description = JniString::Read(env, text);
        }
        if (text != nullptr) {
            env->DeleteLocalRef(text);
        }
    }
    env->ExceptionClear();
    env->DeleteLocalRef(type);
    env->DeleteLocalRef(thrown);
    return description;
}

// FindClass wants slashes, so "com.example.Foo" becomes "com/example/Foo".
std::string SlashedName(std::string_view dottedName) {
    std::string name(dottedName);
    std::replace(name.begin(), name.end(), '.', '/');
    return name;
}

}  // namespace

JniJavaClass::JniJavaClass(JavaVM* vm, std::string_view dottedName)
    : _vm(vm), _className(dottedName) {
    JNIEnv* env = JniThread::Env(_vm);
    if (env == nullptr) {
        Log::Error(fmt::format("JNI: no Java VM to bind class {} to", _className));
        return;
    }
    const std::string slashed = SlashedName(_className);
    jclass local = env->FindClass(slashed.c_str());
    if (local == nullptr || env->ExceptionCheck()) {
        Log::Error(fmt::format("JNI: class {} not found: {}", _className, TakeException(env)));
        return;
    }
    // A local reference is valid only on this thread and for a limited time; the global one can be
    // used from any thread until the destructor deletes it.
    _class = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
}

JniJavaClass::~JniJavaClass() {
    if (_class == nullptr) {
        return;
    }
    // The last owner may be on a thread the VM doesn't know, which Env then attaches. Without an
    // environment the reference can't be deleted and is left alone.
    if (JNIEnv* env = JniThread::Env(_vm)) {
        env->DeleteGlobalRef(_class);
    }
}

std::string JniJavaClass::Signature(std::span<const JavaArg> args, ResultKind result) {
    return std::string(SignatureText(args, result).View());
}

jmethodID JniJavaClass::Find(JNIEnv* env, std::string_view method, std::string_view signature) {
    // Held through the JNI lookup too, so two threads making the same first call add one entry and
    // log one failure.
    std::lock_guard lock(_mutex);
    const auto known = std::find_if(_methods.begin(), _methods.end(), [&](const Method& m) {
        return m.name == method && m.signature == signature;
    });
    if (known != _methods.end()) {
        return known->id;
    }
    // Added before the lookup, with a null id. If the lookup fails the entry stays, and later
    // calls find the null id and are skipped without another log entry. The reference remains
    // valid because nothing else is added under this lock.
    Method& added = _methods.emplace_back(
        Method{.name = std::string(method), .signature = std::string(signature)});
    if (_class == nullptr) {
        Log::Error(fmt::format("JNI: class {} is not loaded; calls of {} {} are skipped",
                               _className, method, signature));
        return nullptr;
    }
    // Uses the stored strings, as a string_view need not end in a terminator.
    added.id = env->GetStaticMethodID(_class, added.name.c_str(), added.signature.c_str());
    if (added.id == nullptr || env->ExceptionCheck()) {
        added.id = nullptr;
        Log::Error(
            fmt::format("JNI: class {} has no static method {} with signature {} ({}); "
                        "calls of it are skipped",
                        _className, method, signature, TakeException(env)));
    }
    return added.id;
}

// Runs call once, on the current thread, and returns true only if the arguments were made and no
// Java exception is pending afterwards. A false return doesn't prove that call was skipped: the
// Java method may have run and thrown.
template <class Call>
bool JniJavaClass::Invoke(std::string_view method, std::span<const JavaArg> args, ResultKind result,
                          Call&& call) {
    const SignatureText signature(args, result);
    // Checked before the lookup because the signature covers just the first 16 arguments and the
    // arrays below hold no more.
    if (args.size() > MAX_ARGS) {
        Log::Error(fmt::format("JNI: {}.{} called with {} arguments, more than {}; skipped",
                               _className, method, args.size(), MAX_ARGS));
        return false;
    }
    JNIEnv* env = JniThread::Env(_vm);
    if (env == nullptr) {
        Log::Error(fmt::format("JNI: no Java environment on this thread; {}.{} {} is skipped",
                               _className, method, signature.View()));
        return false;
    }
    const jmethodID id = Find(env, method, signature.View());
    if (id == nullptr) {
        return false;
    }

    // The thread may have no Java frame to release local references, so each one made here is
    // deleted again before returning. Only the first args.size() entries of these arrays are
    // used, and zeroing all of them would cost more than the rest of the bridge's work.
    std::array<jvalue, MAX_ARGS> values;    // NOLINT(cppcoreguidelines-pro-type-member-init)
    std::array<jstring, MAX_ARGS> strings;  // NOLINT(cppcoreguidelines-pro-type-member-init)
    size_t stringCount = 0;
    bool argumentsMade = true;
    // One buffer per thread serves every string argument in turn; NewString copies the characters,
    // so the next argument may overwrite them.
    thread_local std::u16string utf16;
    for (size_t i = 0; i < args.size() && argumentsMade; ++i) {
        if (const auto* text = std::get_if<std::optional<std::string>>(&args[i])) {
            // An empty optional reaches Java as null, whereas an optional holding "" becomes an
            // empty Java string.
            values[i].l = nullptr;
            if (text->has_value()) {
                Utf16::FromUtf8(**text, utf16);
                jstring made = env->NewString(reinterpret_cast<const jchar*>(utf16.data()),
                                              static_cast<jsize>(utf16.size()));
                // NewString returns null with an exception pending. The loop then stops, call is
                // skipped, and the exception is logged below.
                argumentsMade = made != nullptr;
                values[i].l = made;
                strings[stringCount++] = made;
            }
        } else if (const auto* number = std::get_if<int32_t>(&args[i])) {
            values[i].i = *number;
        } else {
            values[i].z = std::get<bool>(args[i]) ? JNI_TRUE : JNI_FALSE;
        }
    }
    if (argumentsMade) {
        call(env, id, values.data());
    }
    // Comes before the exception check because DeleteLocalRef is allowed while an exception is
    // pending.
    for (size_t i = 0; i < stringCount; ++i) {
        if (strings[i] != nullptr) {
            env->DeleteLocalRef(strings[i]);
        }
    }
    if (env->ExceptionCheck()) {
        Log::Error(fmt::format("JNI: {}.{} {} failed: {}", _className, method, signature.View(),
                               TakeException(env)));
        return false;
    }
    return argumentsMade;
}

void JniJavaClass::CallStatic(std::string_view method, std::span<const JavaArg> args) {
    Invoke(method, args, ResultKind::Void, [this](JNIEnv* env, jmethodID id, const jvalue* values) {
        env->CallStaticVoidMethodA(_class, id, values);
    });
}

// False can mean that Java answered false or that the call failed; only the log tells them apart.
bool JniJavaClass::CallStaticBool(std::string_view method, std::span<const JavaArg> args) {
    jboolean answer = JNI_FALSE;
    const bool called = Invoke(method, args, ResultKind::Bool,
                               [&](JNIEnv* env, jmethodID id, const jvalue* values) {
                                   answer = env->CallStaticBooleanMethodA(_class, id, values);
                               });
    return called && answer != JNI_FALSE;
}

std::string JniJavaClass::CallStaticString(std::string_view method, std::span<const JavaArg> args) {
    JNIEnv* callEnv = nullptr;
    jobject answer = nullptr;
    const bool called = Invoke(method, args, ResultKind::String,
                               [&](JNIEnv* env, jmethodID id, const jvalue* values) {
                                   callEnv = env;
                                   answer = env->CallStaticObjectMethodA(_class, id, values);
                               });
    // Null when the lambda never ran or Java returned null. In the first case callEnv is null as
    // well, so this return has to precede its use.
    if (answer == nullptr) {
        return {};
    }
    std::string text =
        called ? JniString::Read(callEnv, static_cast<jstring>(answer)) : std::string();
    callEnv->DeleteLocalRef(answer);
    return text;
}

}  // namespace platform
