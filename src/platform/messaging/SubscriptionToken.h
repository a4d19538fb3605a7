#pragma once

#include <memory>
#include <utility>

namespace platform {

// The handle of one subscription on the message hub. Copies share the subscription; copying or
// destroying a token leaves it in place, so a subscriber that drops its token stays subscribed for
// the life of the hub. Dispose ends the subscription for every copy at once.
class SubscriptionToken {
public:
    // The subscription state that every copy of a token shares; the hub implements it.
    class State {
    public:
        virtual ~State() = default;
        // Stops delivery at once, also of asynchronous messages already queued. Idempotent.
        virtual void Cancel() = 0;
        virtual bool IsActive() const = 0;
    };

    SubscriptionToken() = default;
    explicit SubscriptionToken(std::shared_ptr<State> state) : _state(std::move(state)) {}

    // Unsubscribes; does nothing on an empty or already disposed token. A handler that is running
    // on another thread at that moment may still finish, but no new call starts.
    void Dispose();

    // True until this token or any copy of it is disposed.
    bool IsActive() const;

private:
    std::shared_ptr<State> _state;
};

}  // namespace platform
