#pragma once

#include <functional>

namespace platform {

// Work that must not wait for the page's next animation frame: asked for from inside one of the
// browser's event handlers, it runs as soon as that handler has returned, in the same turn of
// the page's event loop (a microtask), before any other task, frame or paint. Asked for again
// before it has run, it runs once. One at a time.
class AfterEventHandler {
public:
    explicit AfterEventHandler(std::function<void()> work);
    ~AfterEventHandler();
    AfterEventHandler(const AfterEventHandler&) = delete;
    AfterEventHandler& operator=(const AfterEventHandler&) = delete;

    void Ask();
    // The page's microtask: what was asked for.
    void Run();

private:
    const std::function<void()> _work;
    bool _asked = false;
};

}  // namespace platform
