#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"

namespace platform {

// The links that open the app: the one it was started with, and each one that reaches it while
// it runs (the deep link event).
class DeepLinks {
public:
    using Handler = std::function<void(const std::string& url)>;

    explicit DeepLinks(std::string launchUrl = {}) : _launchUrl(std::move(launchUrl)) {}

    // Empty when the app was started normally.
    const std::string& LaunchUrl() const { return _launchUrl; }

    // The handler runs for every later link for as long as its owner lives.
    void Subscribe(const Object& owner, Handler handler);

    // Fires the deep link event. Main thread only; other threads go through
    // Engine::PostToMainThread.
    void Open(const std::string& url);

private:
    struct Subscriber {
        std::weak_ptr<const void> owner;
        Handler handler;
    };

    const std::string _launchUrl;
    std::vector<Subscriber> _subscribers;
};

}  // namespace platform
