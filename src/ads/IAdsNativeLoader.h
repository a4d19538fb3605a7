#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {
class GameObject;
class Texture;
}  // namespace platform

// Fetches one native advertisement and hands its parts to the native ad view; it also tells the
// ads SDK which scene objects show which part. Every part answers none, and every register does
// nothing, until an advertisement has loaded and after it has been released.
class IAdsNativeLoader {
public:
    using Action = std::function<void()>;

    virtual ~IAdsNativeLoader() = default;

    // Starts loading one advertisement; the action runs once it has loaded, on the main thread.
    virtual void RequestAds(Action actionOnLoaded) = 0;
    // Releases the loaded advertisement.
    virtual void OnDestroy() = 0;
    virtual bool IsLoaded() const = 0;

    virtual platform::Texture* IconTexture() const = 0;
    virtual platform::Texture* AdChoicesTexture() const = 0;
    virtual std::optional<std::string> HeadLineStr() const = 0;
    virtual std::optional<std::string> CTA() const = 0;
    virtual std::optional<std::string> Advertiser() const = 0;

    virtual void RegisterIcon(platform::GameObject& object) = 0;
    virtual void RegisterAdChoicesIcon(platform::GameObject& object) = 0;
    virtual void RegisterCTA(platform::GameObject& object) = 0;
    virtual void RegisterHeadLine(platform::GameObject& object) = 0;
};
