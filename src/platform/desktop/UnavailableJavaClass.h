#pragma once

#include <string>
#include <string_view>

#include "platform/device/JavaClass.h"

namespace platform {

// The Java class of a desktop build, where no Java layer exists: every call is logged and
// answered with false or the empty string. Argument values are never logged, since some of them
// are access tokens.
class UnavailableJavaClass final : public JavaClass {
public:
    explicit UnavailableJavaClass(std::string_view dottedName) : _className(dottedName) {}

    bool IsPresent() const override { return false; }

    void CallStatic(std::string_view method, std::span<const JavaArg> args) override;
    bool CallStaticBool(std::string_view method, std::span<const JavaArg> args) override;
    std::string CallStaticString(std::string_view method, std::span<const JavaArg> args) override;

    const std::string& ClassName() const { return _className; }

private:
    void LogUnavailable(std::string_view method, size_t argumentCount) const;

    const std::string _className;
};

}  // namespace platform
