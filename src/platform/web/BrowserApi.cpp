#include "platform/web/BrowserApi.h"

#include <emscripten/emscripten.h>

#include <string>
#include <utility>

namespace {

// The page has one app, so one watcher of the network.
std::function<void(bool online)>& NetworkWatcher() {
    static std::function<void(bool online)> watcher;
    return watcher;
}

// clang-format off
EM_JS(int, JsVibrate, (int milliseconds), {
    if (typeof navigator.vibrate !== "function")
        return -1;
    return navigator.vibrate(milliseconds) ? 1 : 0;
});

EM_JS(int, JsIsOnline, (), {
    return navigator.onLine ? 1 : 0;
});

EM_JS(void, JsListenToNetwork, (), {
    if (Module.gunsimNetworkListening)
        return;
    Module.gunsimNetworkListening = true;
    window.addEventListener("online", () => _gunsim_web_network_changed(1));
    window.addEventListener("offline", () => _gunsim_web_network_changed(0));
});

// A tab opened with 'noopener' reports nothing, so the new tab is cut off from the page by hand.
EM_JS(int, JsOpenInNewTab, (const char* url), {
    const tab = window.open(UTF8ToString(url), "_blank");
    if (!tab)
        return 0;
    tab.opener = null;
    return 1;
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void gunsim_web_network_changed(int online) {
    if (NetworkWatcher())
        NetworkWatcher()(online != 0);
}

namespace platform {

Vibration VibrateFor(int milliseconds) {
    const int answer = JsVibrate(milliseconds);
    if (answer < 0)
        return Vibration::Unavailable;
    return answer > 0 ? Vibration::Started : Vibration::Refused;
}

bool IsBrowserOnline() {
    return JsIsOnline() != 0;
}

void WatchNetwork(std::function<void(bool online)> changed) {
    NetworkWatcher() = std::move(changed);
    JsListenToNetwork();
}

bool OpenInNewTab(std::string_view url) {
    return JsOpenInNewTab(std::string(url).c_str()) != 0;
}

}  // namespace platform
