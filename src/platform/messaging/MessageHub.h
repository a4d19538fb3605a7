#pragma once

#include <cstddef>
#include <memory>
#include <thread>

#include "platform/messaging/IMessageHub.h"

namespace platform {

// The hub of the app. Every operation may be called from any thread, handlers included; no lock is
// held while a handler runs. A synchronous publish takes a reference-counted snapshot of the
// subscriber list instead of copying it, so it allocates nothing; subscribing and disposing build
// a new list. A handler that throws is logged and the other subscribers still receive the message.
// Destroying the hub delivers every message still queued, then joins the worker; it must not
// happen on the worker itself, nor while another thread still uses the hub.
class MessageHub final : public IMessageHub {
public:
    MessageHub();
    ~MessageHub() override;
    MessageHub(const MessageHub&) = delete;
    MessageHub& operator=(const MessageHub&) = delete;

    void Unsubscribe(SubscriptionToken& token) override;
    void Flush() override;

    std::thread::id WorkerThreadId() const { return _worker.get_id(); }

    template <HubMessage T>
    std::size_t SubscriberCount() const {
        return SubscriberCountErased(TypeId::Of<T>());
    }

protected:
    SubscriptionToken SubscribeErased(TypeId type, std::unique_ptr<Handler> handler) override;
    void PublishErased(TypeId type, const void* message) override;
    void PublishAsyncErased(TypeId type, std::unique_ptr<QueuedMessage> message) override;

private:
    class Subscription;
    struct Core;

    std::size_t SubscriberCountErased(TypeId type) const;

    const std::shared_ptr<Core> _core;
    std::thread _worker;
};

}  // namespace platform
