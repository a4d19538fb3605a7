#include "platform/web/AfterEventHandler.h"

#include <emscripten/emscripten.h>

#include <cassert>
#include <utility>

namespace {

platform::AfterEventHandler* gCurrent = nullptr;

// A promise's reaction is the one microtask every browser has (queueMicrotask came later).
// clang-format off
EM_JS(void, JsRunAfterEventHandler, (), {
    Promise.resolve().then(() => _gunsim_web_after_event_handler());
});
// clang-format on

}  // namespace

// The microtask may outlive the work it was queued for, which the page then no longer has.
extern "C" EMSCRIPTEN_KEEPALIVE void gunsim_web_after_event_handler() {
    if (gCurrent)
        gCurrent->Run();
}

namespace platform {

AfterEventHandler::AfterEventHandler(std::function<void()> work) : _work(std::move(work)) {
    assert(!gCurrent && "one AfterEventHandler at a time");
    gCurrent = this;
}

AfterEventHandler::~AfterEventHandler() {
    gCurrent = nullptr;
}

void AfterEventHandler::Ask() {
    if (_asked)
        return;
    _asked = true;
    JsRunAfterEventHandler();
}

void AfterEventHandler::Run() {
    if (!_asked)
        return;
    _asked = false;
    _work();
}

}  // namespace platform
