#include "platform/desktop/HouseAdCallToAction.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/desktop/DesktopNativeAd.h"
#include "platform/device/UrlOpener.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace platform {

void HouseAdCallToAction::Attach(GameObject& object, std::weak_ptr<const DesktopNativeAd> ad) {
    auto* control = object.GetComponent<HouseAdCallToAction>();
    if (!control)
        control = &object.AddComponent<HouseAdCallToAction>();
    control->_ad = std::move(ad);
}

void HouseAdCallToAction::OnPointerUp(bool overControl) {
    const std::shared_ptr<const DesktopNativeAd> ad = _ad.lock();
    if (!overControl || !IsInteractable() || !ad || ad->IsDestroyed())
        return;
    const std::string& link = ad->StoreLink();
    if (link.empty()) {
        EngineLog::Error("house ad '" + ad->GetHeadlineText().value_or("") +
                         "': no store link to open");
        return;
    }
    EngineLog::Write("house ad: opens " + link);
    if (auto* opener = GetEngine().GetBackends().TryResolve<UrlOpener>())
        opener->OpenURL(link);
}

}  // namespace platform
