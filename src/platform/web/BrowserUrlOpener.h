#pragma once

#include <string>
#include <string_view>

#include "platform/device/UrlOpener.h"

namespace platform {

// Addresses open in a new tab. A browser cannot follow the phone's store links (market://), so
// those go to the store's web page of the same app.
class BrowserUrlOpener final : public UrlOpener {
public:
    bool OpenURL(std::string_view url) override;

    // The address the browser is given for a link the app hands over.
    static std::string ForBrowser(std::string_view url);
};

}  // namespace platform
