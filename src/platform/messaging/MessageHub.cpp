/*
 * Delivers typed messages to subscribers, either at once on the publishing thread or later from a
 * queue that a worker thread drains, or Flush in the single-thread build. Both paths start from
 * the snapshot of the type's subscriber list taken at publish time, and the subscription's active
 * flag is checked again just before its handler runs. One mutex guards the lists and another the
 * queue, and neither is taken while the other is held. Cancelling clears the flag first and then
 * swaps the list, so deliveries in flight skip the subscription without waiting.
 */
#include "platform/messaging/MessageHub.h"

#include <atomic>
#include <cassert>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Log.h"

namespace platform {

// Owned jointly by the hub's lists, snapshots in use and the caller's tokens, so a handler being
// run stays alive even if its subscription is removed meanwhile.
class MessageHub::Subscription final : public SubscriptionToken::State {
public:
    Subscription(TypeId type, std::unique_ptr<Handler> handler, std::weak_ptr<Core> core)
        : _type(type), _handler(std::move(handler)), _core(std::move(core)) {}

    void Cancel() override;
    bool IsActive() const override { return _active.load(std::memory_order_acquire); }

    // An exception must stop here: on the worker it would end the process, and it would leave
    // DeliverQueue with its delivering flag still set.
    void Deliver(const void* message) const {
        if (!IsActive())
            return;
        try {
            _handler->Deliver(message);
        } catch (const std::exception& e) {
            EngineLog::Error("MessageHub: a handler of " + std::string(_type.Name()) +
                             " failed: " + e.what());
        } catch (...) {
            EngineLog::Error("MessageHub: a handler of " + std::string(_type.Name()) +
                             " failed with an unknown exception");
        }
    }

    TypeId Type() const { return _type; }

private:
    const TypeId _type;
    const std::unique_ptr<Handler> _handler;
    // Weak, because the core's lists own the subscriptions and a strong pointer back would form a
    // cycle. It also lets a token outlive the hub.
    const std::weak_ptr<Core> _core;
    std::atomic<bool> _active = true;
};

struct MessageHub::Core {
    using SubscriberList = std::vector<std::shared_ptr<Subscription>>;
    // Lists are never changed once published here; a change swaps in a new list, so a delivery
    // in flight keeps walking the list it started with.
    using Snapshot = std::shared_ptr<const SubscriberList>;

    struct Pending {
        // Fixed when the message is queued: a later subscriber does not get it, and one cancelled
        // before delivery is skipped by its flag.
        Snapshot subscribers;
        std::unique_ptr<QueuedMessage> message;
    };

    mutable std::mutex subscribersMutex;
    std::unordered_map<TypeId, Snapshot, TypeId::Hash> channels;

    std::mutex queueMutex;
    std::condition_variable queueChanged;
    std::deque<Pending> queue;
    bool stopping = false;
    // Covers the time when a batch has left the queue but its handlers still run; an empty queue
    // alone would let Flush return too early.
    bool delivering = false;
    std::condition_variable idle;

    Snapshot SubscribersOf(TypeId type) const {
        const std::lock_guard lock(subscribersMutex);
        const auto it = channels.find(type);
        return it == channels.end() ? nullptr : it->second;
    }

    void Add(std::shared_ptr<Subscription> subscription) {
        Snapshot replaced;
        const std::lock_guard lock(subscribersMutex);
        Snapshot& channel = channels[subscription->Type()];
        auto list = std::make_shared<SubscriberList>();
        // Room for the newcomer is reserved up front, so a list of 2 grows to 3 with a single
        // allocation.
        list->reserve((channel ? channel->size() : 0) + 1);
        if (channel)
            list->assign(channel->begin(), channel->end());
        list->push_back(std::move(subscription));
        replaced = std::exchange(channel, std::move(list));
    }

    void Remove(const Subscription& subscription) {
        // The old list may hold the last references to handlers, whose destructors may use the
        // hub again, so it dies after the lock is released.
        Snapshot replaced;
        const std::lock_guard lock(subscribersMutex);
        const auto it = channels.find(subscription.Type());
        if (it == channels.end())
            return;
        auto list = std::make_shared<SubscriberList>();
        list->reserve(it->second->size());
        for (const auto& s : *it->second) {
            if (s.get() != &subscription)
                list->push_back(s);
        }
        // A type without subscribers loses its entry, so publishing it finds no list and returns
        // early.
        if (list->empty()) {
            replaced = std::move(it->second);
            channels.erase(it);
        } else {
            replaced = std::exchange(it->second, std::move(list));
        }
    }

    // Delivers the whole queue at once, so a publisher rarely meets the deliverer at the lock.
    // Called with the queue's lock held; returns with it held.
    void DeliverQueue(std::unique_lock<std::mutex>& lock, std::deque<Pending>& batch) {
        // The batch arrives empty, so publishers go on filling an empty queue while this batch is
        // delivered without the lock.
        batch.swap(queue);
        delivering = true;
        lock.unlock();
        for (const Pending& pending : batch) {
            for (const auto& subscription : *pending.subscribers)
                subscription->Deliver(pending.message->Message());
        }
        // Cleared before the lock is taken again, since destroying messages or the last reference
        // to a handler may run code that publishes.
        batch.clear();
        lock.lock();
        delivering = false;
        if (queue.empty())
            idle.notify_all();
    }

    void RunWorker() {
        std::deque<Pending> batch;
        std::unique_lock lock(queueMutex);
        while (true) {
            queueChanged.wait(lock, [this] { return stopping || !queue.empty(); });
            // Waking to an empty queue means stopping is set. While messages remain they are
            // delivered first, including those that handlers queue during shutdown.
            if (queue.empty())
                return;
            DeliverQueue(lock, batch);
        }
    }
};

void MessageHub::Subscription::Cancel() {
    // The exchange lets one caller through, so cancelling twice, or from two threads, removes the
    // subscription once.
    if (!_active.exchange(false, std::memory_order_acq_rel))
        return;
    // Once the hub is gone there is no list left to leave.
    if (const auto core = _core.lock())
        core->Remove(*this);
}

#ifdef GUNSIM_SINGLE_THREAD
// Without threads (the browser build) asynchronous messages wait in the queue until the main
// loop flushes the hub once a frame.
MessageHub::MessageHub() : _core(std::make_shared<Core>()) {}

MessageHub::~MessageHub() {
    Flush();
}
#else
// The worker borrows a raw pointer to the core. The hub's own reference keeps it valid until the
// destructor has joined the thread.
MessageHub::MessageHub()
    : _core(std::make_shared<Core>()), _worker([core = _core.get()] { core->RunWorker(); }) {}

MessageHub::~MessageHub() {
    assert(std::this_thread::get_id() != _worker.get_id() &&
           "MessageHub destroyed from one of its own asynchronous handlers");
    {
        // Set under the queue's lock, so the worker cannot check its condition, miss the change
        // and then sleep through the notification.
        const std::lock_guard lock(_core->queueMutex);
        _core->stopping = true;
    }
    _core->queueChanged.notify_one();
    _worker.join();
}
#endif

void MessageHub::Unsubscribe(SubscriptionToken& token) {
    token.Dispose();
}

SubscriptionToken MessageHub::SubscribeErased(TypeId type, std::unique_ptr<Handler> handler) {
    auto subscription = std::make_shared<Subscription>(type, std::move(handler), _core);
    _core->Add(subscription);
    return SubscriptionToken(std::move(subscription));
}

void MessageHub::PublishErased(TypeId type, const void* message) {
    // Holding the snapshot keeps the list and its handlers alive through the loop, even if a
    // handler subscribes or disposes; a subscriber added meanwhile waits for the next message.
    const Core::Snapshot subscribers = _core->SubscribersOf(type);
    if (!subscribers)
        return;
    for (const auto& subscription : *subscribers)
        subscription->Deliver(message);
}

void MessageHub::PublishAsyncErased(TypeId type, std::unique_ptr<QueuedMessage> message) {
    Core::Snapshot subscribers = _core->SubscribersOf(type);
    // With nobody subscribed the message is dropped here and the worker is not woken.
    if (!subscribers)
        return;
    bool wasEmpty = false;
    {
        const std::lock_guard lock(_core->queueMutex);
        wasEmpty = _core->queue.empty();
        _core->queue.push_back({std::move(subscribers), std::move(message)});
    }
    // The worker waits only on an empty queue, so a push behind others needs no wake-up.
    if (wasEmpty)
        _core->queueChanged.notify_one();
}

void MessageHub::Flush() {
    assert(std::this_thread::get_id() != _worker.get_id() &&
           "MessageHub::Flush on the worker would wait for itself");
    std::unique_lock lock(_core->queueMutex);
#ifdef GUNSIM_SINGLE_THREAD
    // A handler may publish again; what it queues is delivered in this flush too.
    std::deque<Core::Pending> batch;
    while (!_core->queue.empty())
        _core->DeliverQueue(lock, batch);
#else
    _core->idle.wait(lock, [this] { return _core->queue.empty() && !_core->delivering; });
#endif
}

std::size_t MessageHub::SubscriberCountErased(TypeId type) const {
    const Core::Snapshot subscribers = _core->SubscribersOf(type);
    return subscribers ? subscribers->size() : 0;
}

}  // namespace platform
