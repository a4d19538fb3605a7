#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// One argument of a static Java call: a string (nullopt travels as a Java null), an int or a
// boolean. The JNI signature of a call follows from its arguments and its result kind.
using JavaArg = std::variant<std::optional<std::string>, int32_t, bool>;

// A Java class whose static methods the app calls by name.
class JavaClass {
public:
    virtual ~JavaClass() = default;

    // False for the stand-in of a machine without a Java layer, whose calls all fail.
    virtual bool IsPresent() const { return true; }

    virtual void CallStatic(std::string_view method, std::span<const JavaArg> args) = 0;
    virtual bool CallStaticBool(std::string_view method, std::span<const JavaArg> args) = 0;
    virtual std::string CallStaticString(std::string_view method,
                                         std::span<const JavaArg> args) = 0;
};

}  // namespace platform
