#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/base/TypeId.h"
#include "platform/messaging/ITinyMessage.h"
#include "platform/messaging/SubscriptionToken.h"

namespace platform {

template <typename T>
concept HubMessage =
    std::derived_from<T, ITinyMessage> && std::is_same_v<T, std::remove_cvref_t<T>>;

// Publish and subscribe by message type. A handler receives every publication of exactly its type
// (not of types derived from it) made after it subscribed and before its token is disposed.
// Templates cannot be virtual, so the typed calls here wrap the type-erased ones an implementation
// provides.
class IMessageHub {
public:
    virtual ~IMessageHub() = default;

    template <HubMessage T, typename F>
    requires std::invocable<F&, const T&> SubscriptionToken Subscribe(F&& handler) {
        return SubscribeErased(TypeId::Of<T>(), std::make_unique<TypedHandler<T, std::decay_t<F>>>(
                                                    std::forward<F>(handler)));
    }

    // Delivers on the calling thread to every current subscriber before returning. Handlers may
    // publish, subscribe and dispose tokens; one that subscribes during delivery is not called for
    // the message in flight, one disposed during delivery is not called any more.
    template <HubMessage T>
    void Publish(const T& message) {
        PublishErased(TypeId::Of<T>(), &message);
    }

    // Returns at once; the hub's one worker thread delivers queued messages in publication order to
    // the subscribers of the moment of publication whose tokens are still active at delivery.
    template <HubMessage T>
    void PublishAsync(T message) {
        PublishAsyncErased(TypeId::Of<T>(),
                           std::make_unique<TypedQueuedMessage<T>>(std::move(message)));
    }

    // The same as disposing the token.
    virtual void Unsubscribe(SubscriptionToken& token) = 0;

    // Blocks until every message queued so far has been delivered, so a subscriber that is about
    // to go can be sure no delivery to it is still running. Never called from the worker.
    virtual void Flush() = 0;

protected:
    class Handler {
    public:
        virtual ~Handler() = default;
        virtual void Deliver(const void* message) = 0;
    };

    class QueuedMessage {
    public:
        virtual ~QueuedMessage() = default;
        virtual const void* Message() const = 0;
    };

    virtual SubscriptionToken SubscribeErased(TypeId type, std::unique_ptr<Handler> handler) = 0;
    virtual void PublishErased(TypeId type, const void* message) = 0;
    virtual void PublishAsyncErased(TypeId type, std::unique_ptr<QueuedMessage> message) = 0;

private:
    template <typename T, typename F>
    class TypedHandler final : public Handler {
    public:
        explicit TypedHandler(F handler) : _handler(std::move(handler)) {}
        void Deliver(const void* message) override { _handler(*static_cast<const T*>(message)); }

    private:
        F _handler;
    };

    template <typename T>
    class TypedQueuedMessage final : public QueuedMessage {
    public:
        explicit TypedQueuedMessage(T message) : _message(std::move(message)) {}
        const void* Message() const override { return &_message; }

    private:
        const T _message;
    };
};

}  // namespace platform
