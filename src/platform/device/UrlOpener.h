#pragma once

#include <string_view>

namespace platform {

// The engine's open-URL operation: hands an address (a web page, a store page) to the system.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False (and logged) when the system could not take it.
    virtual bool OpenURL(std::string_view url) = 0;
};

}  // namespace platform
