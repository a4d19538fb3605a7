#pragma once

#include "platform/scene/Component.h"

namespace platform {
class CanvasGroup;
class GameObject;
class Image;
class Localize;
class Text;
class UIButton;
}  // namespace platform
class AdsNativeView;
struct GunConfig;

// One slot of a grid row: a gun with its picture, name, lock and buttons, or a native
// advertisement tile, or nothing. Slots are recycled, so every SetData resets all it relies on.
class GunRowView : public platform::Component {
public:
    platform::GameObject* content = nullptr;
    platform::Image* gunVisual = nullptr;
    platform::Text* gunName = nullptr;
    platform::GameObject* lockView = nullptr;
    platform::UIButton* unlockButton = nullptr;
    platform::UIButton* openGunViewButton = nullptr;
    platform::GameObject* gunView = nullptr;
    AdsNativeView* adsNativeView = nullptr;
    platform::GameObject* fakeAdsView = nullptr;
    platform::UIButton* fakeAdsButton = nullptr;
    platform::Image* bgImage = nullptr;
    platform::CanvasGroup* contentCanvasGroup = nullptr;

    // The entry to show: a gun, an advertisement entry, or none for an empty slot.
    void SetData(const GunConfig* gunConfig);
    const GunConfig* Entry() const { return _gunConfig; }

    void OnUnlockClicked();
    void OnOpenClicked();
    static void OnFakeAdsClicked();

    void BindFields(platform::FieldBinder& fields) override;

protected:
    void OnFirstActivated() override;

private:
    const GunConfig* _gunConfig = nullptr;
    platform::Localize* _nameLocalize = nullptr;
};
