#pragma once

#include <memory>

#include "platform/ui/UISelectable.h"

namespace platform {

class DesktopNativeAd;
class GameObject;

// The call-to-action of a house advertisement. A phone's ads SDK takes the taps on the view
// registered for that part itself; the desktop SDK puts this control on it instead, and a tap
// opens the store link of the advertisement registered there last. A released advertisement
// opens nothing.
class HouseAdCallToAction final : public UISelectable {
public:
    static void Attach(GameObject& object, std::weak_ptr<const DesktopNativeAd> ad);

protected:
    void OnPointerUp(bool overControl) override;

private:
    std::weak_ptr<const DesktopNativeAd> _ad;
};

}  // namespace platform
