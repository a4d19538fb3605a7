/*
 * Copies a Java string into a UTF-8 std::string, holding its characters only during the
 * conversion.
 */
#include "platform/jni/JniString.h"

#include <string_view>

#include "platform/jni/Utf16.h"

namespace platform {

std::string JniString::Read(JNIEnv* env, jstring text) {
    if (text == nullptr) {
        return {};
    }
    // The length counts UTF-16 units and bounds the view, since GetStringChars promises no
    // terminator.
    const jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (chars == nullptr) {
        return {};
    }
    std::string result = Utf16::ToUtf8(
        std::u16string_view(reinterpret_cast<const char16_t*>(chars), static_cast<size_t>(length)));
    env->ReleaseStringChars(text, chars);
    return result;
}

}  // namespace platform
