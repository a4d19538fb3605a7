#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/device/UrlOpener.h"

namespace platform {

// Opens nothing: it logs and keeps every address, for tests and headless runs.
class NullUrlOpener final : public UrlOpener {
public:
    bool OpenURL(std::string_view url) override;
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    std::vector<std::string> _opened;
};

}  // namespace platform
