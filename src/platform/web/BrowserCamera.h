#pragma once

#include <functional>
#include <string>

namespace platform {

// The browser's camera as the bridge sees it: whether the page may use it, asking for it, and the
// torch of the camera in use. Answers come back on the main loop, between frames.
bool IsCameraAllowed();
// Asks the browser for the camera (the browser asks the person itself); `answer` gets whether it
// was granted and, when not, why.
void AskForCamera(std::function<void(bool granted, const std::string& why)> answer);
// Flashes the torch of the camera in use where the browser offers one; logs why not otherwise.
void FlashTorch();

}  // namespace platform
