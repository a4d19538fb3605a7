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

private:
    Engine& _engine;
};

}  // namespace platform
