#include "platform/messaging/SubscriptionToken.h"

namespace platform {

// Cancelling acts on the state all copies share; the reset empties only this token.
void SubscriptionToken::Dispose() {
    if (!_state)
        return;
    _state->Cancel();
    _state.reset();
}

bool SubscriptionToken::IsActive() const {
    return _state && _state->IsActive();
}

}  // namespace platform
