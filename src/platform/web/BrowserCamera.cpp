#include "platform/web/BrowserCamera.h"

#include "platform/base/Log.h"

// Until the browser's camera is reached, the page has none.
namespace platform {

bool IsCameraAllowed() {
    return false;
}

void AskForCamera(std::function<void(bool granted, const std::string& why)> answer) {
    answer(false, "the browser's camera is not reached yet");
}

void FlashTorch() {
    Log::Info("Web: no torch: the browser's camera is not reached yet");
}

}  // namespace platform
