#include "platform/web/BrowserCamera.h"

#include <emscripten/emscripten.h>

#include <map>
#include <string_view>
#include <utility>

#include "platform/base/Log.h"
#include "platform/web/WebCameraLibrary.h"

namespace platform {

namespace {

using Answer = std::function<void(bool granted, const std::string& why)>;

// The questions the page has not answered yet, by the number it was given for each.
struct PendingQuestions {
    std::map<int, Answer> answers;
    int next = 1;
};

PendingQuestions& Pending() {
    static PendingQuestions pending;
    return pending;
}

std::string_view TorchUnavailable(BrowserTorch reason) {
    switch (reason) {
        case BrowserTorch::NoCameraInUse:
            return "no camera is in use, and the browser reaches the torch only through the "
                   "camera's "
                   "stream";
        case BrowserTorch::NoCapabilities:
            return "this browser does not tell what the camera can do";
        case BrowserTorch::NoTorch:
            return "the camera in use has no torch the browser can switch";
        case BrowserTorch::Flashing:
            break;
    }
    return {};
}

}  // namespace

bool IsCameraAllowed() {
    return gunsim_camera_allowed() != 0;
}

void AskForCamera(Answer answer) {
    PendingQuestions& pending = Pending();
    const int request = pending.next++;
    pending.answers.emplace(request, std::move(answer));
    Log::Info("Web: asks the browser for the camera");
    gunsim_camera_ask(request);
}

void FlashTorch() {
    // A shot flashes the torch, so the reason it cannot is told once, not at every shot; a new
    // reason is told again.
    static BrowserTorch told = BrowserTorch::Flashing;
    const auto result = static_cast<BrowserTorch>(gunsim_camera_flash_torch());
    if (result == told)
        return;
    told = result;
    if (result != BrowserTorch::Flashing)
        Log::Info("Web: no torch: " + std::string(TorchUnavailable(result)));
}

}  // namespace platform

extern "C" EMSCRIPTEN_KEEPALIVE void gunsim_camera_answered(int request, int granted,
                                                            const char* why) {
    using platform::Log;
    auto& answers = platform::Pending().answers;
    const auto found = answers.find(request);
    if (found == answers.end()) {
        Log::Error("Web: the browser answered camera question " + std::to_string(request) +
                   ", which was not asked or was answered already");
        return;
    }
    const platform::Answer answer = std::move(found->second);
    answers.erase(found);
    const std::string reason = granted != 0 ? std::string() : std::string(why ? why : "");
    if (granted != 0)
        Log::Info("Web: the browser gave the camera");
    else
        Log::Info("Web: the browser refused the camera: " + reason);
    answer(granted != 0, reason);
}

extern "C" EMSCRIPTEN_KEEPALIVE void gunsim_camera_torch_failed(const char* why) {
    platform::Log::Error(std::string("Web: the torch did not switch: ") + (why ? why : ""));
}
