#include "platform/web/BrowserUrlOpener.h"

#include "platform/base/Log.h"
#include "platform/web/BrowserApi.h"

namespace platform {

namespace {

constexpr std::string_view STORE_LINK = "market://details?";
constexpr std::string_view STORE_PAGE = "https://play.google.com/store/apps/details?";

}  // namespace

std::string BrowserUrlOpener::ForBrowser(std::string_view url) {
    if (url.starts_with(STORE_LINK))
        return std::string(STORE_PAGE) + std::string(url.substr(STORE_LINK.size()));
    return std::string(url);
}

bool BrowserUrlOpener::OpenURL(std::string_view url) {
    const std::string address = ForBrowser(url);
    if (!OpenInNewTab(address)) {
        EngineLog::Error("open URL " + address + ": the browser blocked the new tab");
        return false;
    }
    EngineLog::Write("open URL " + address + " in a new tab");
    return true;
}

}  // namespace platform
