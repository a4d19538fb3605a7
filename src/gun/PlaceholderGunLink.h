#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace platform {
class Localize;
}

// Stands in for the gun grid until it exists: the button it sits on opens the gun screen for
// one gun of the catalogue and then moves on to the next gun of the same type, so every gun can
// be reached. The label shows the name of the gun the next press opens. Remove it from the
// template once the grid opens the guns.
class PlaceholderGunLink final : public platform::Component {
public:
    int32_t gunId = 0;
    platform::Localize* nameLabel = nullptr;

    void BindFields(platform::FieldBinder& fields) override;

protected:
    void OnFirstActivated() override;

private:
    void Open();
    void ShowName() const;
};
