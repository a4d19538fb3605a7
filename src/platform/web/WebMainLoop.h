#pragma once

#include <functional>

namespace platform {

// Hands the frame to the browser: it runs once per animation frame from then on. The call does
// not return to its caller; the caller's locals stay alive (the stack is abandoned, not
// unwound), so what the frame uses may live on the caller's stack.
[[noreturn]] void RunOnAnimationFrames(std::function<void()> frame);

}  // namespace platform
