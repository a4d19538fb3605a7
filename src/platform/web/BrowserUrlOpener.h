#pragma once

#include <string_view>

#include "platform/device/UrlOpener.h"

namespace platform {

// Addresses open in a new tab, as BrowserAddress gives them.
class BrowserUrlOpener final : public UrlOpener {
public:
    bool OpenURL(std::string_view url) override;
};

}  // namespace platform
