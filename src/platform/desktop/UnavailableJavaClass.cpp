#include "platform/desktop/UnavailableJavaClass.h"

#include <fmt/format.h>

#include "platform/base/Log.h"

namespace platform {

void UnavailableJavaClass::CallStatic(std::string_view method, std::span<const JavaArg> args) {
    LogUnavailable(method, args.size());
}

bool UnavailableJavaClass::CallStaticBool(std::string_view method, std::span<const JavaArg> args) {
    LogUnavailable(method, args.size());
    return false;
}

std::string UnavailableJavaClass::CallStaticString(std::string_view method,
                                                   std::span<const JavaArg> args) {
    LogUnavailable(method, args.size());
    return {};
}

void UnavailableJavaClass::LogUnavailable(std::string_view method, size_t argumentCount) const {
    Log::Warning(fmt::format("Java layer unavailable: {}.{} not called ({} argument{})", _className,
                             method, argumentCount, argumentCount == 1 ? "" : "s"));
}

}  // namespace platform
