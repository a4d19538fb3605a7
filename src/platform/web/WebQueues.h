#pragma once

#include "platform/engine/FrameSystem.h"

namespace platform {

// The browser build has no threads: the hub's asynchronous messages and the save store's writes
// wait in their queues, and this frame system delivers and writes them at the end of every
// frame, after the scene has updated. Both are looked up each frame, since the app registers the
// hub only when its first scene comes alive.
class WebQueues final : public FrameSystem {
public:
    explicit WebQueues(Engine& engine);
    ~WebQueues() override;
    WebQueues(const WebQueues&) = delete;
    WebQueues& operator=(const WebQueues&) = delete;

    void Render(Engine& engine) override;
    // Their queues fill within frames, which empty them at their end, and from work that wakes
    // the page's frames; a page's rare callback that queues without waking them waits at most
    // for the frames' longest wait.
    FrameDue NextFrameDue() const override { return FrameDue::WhenWoken(); }

private:
    Engine& _engine;
};

}  // namespace platform
