#include "platform/web/WebMainLoop.h"

#include <emscripten.h>

#include <cstdlib>
#include <utility>

namespace platform {

namespace {

void RunFrame(void* frame) {
    (*static_cast<std::function<void()>*>(frame))();
}

}  // namespace

void RunOnAnimationFrames(std::function<void()> frame) {
    // The frame outlives this call: the browser calls it until the page closes.
    auto* kept = new std::function<void()>(std::move(frame));
    // 0 frames a second asks for requestAnimationFrame pacing, the display's own rate.
    emscripten_set_main_loop_arg(RunFrame, kept, 0, 1);
    std::abort();  // not reached: the main loop above simulates an endless loop
}

}  // namespace platform
