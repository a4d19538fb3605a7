#pragma once

#include <cstdint>
#include <string_view>

enum class GunType : int32_t {
    SPECIAL = 0,  // a firearm: energy shown as a bullet count, each shot shakes the picture
    STUN = 1,     // a stun gun: energy shown as a bar, its effect can be tinted
    ADS = 999,    // an advertisement tile of the gun grid, never a real gun
};

// The enumeration's name in capitals, as the gun template paths spell it; empty for a value
// outside the enumeration.
std::string_view GunTypeName(GunType type);
