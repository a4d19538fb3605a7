#include "platform/device/DeepLinks.h"

#include <algorithm>

namespace platform {

void DeepLinks::Subscribe(const Object& owner, Handler handler) {
    _subscribers.push_back({owner.LifeToken(), std::move(handler)});
}

void DeepLinks::Open(const std::string& url) {
    std::erase_if(_subscribers, [](const Subscriber& s) { return s.owner.expired(); });
    // A handler may subscribe or destroy its owner, so the round goes over a copy.
    const std::vector<Subscriber> round = _subscribers;
    for (const Subscriber& subscriber : round) {
        if (!subscriber.owner.expired())
            subscriber.handler(url);
    }
}

}  // namespace platform
