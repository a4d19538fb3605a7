#include "data/GunConfig.h"

#include <string>

std::string_view GunTypeName(GunType type) {
    switch (type) {
        case GunType::SPECIAL:
            return "SPECIAL";
        case GunType::STUN:
            return "STUN";
        case GunType::ADS:
            return "ADS";
    }
    return {};
}

std::string GunConfig::TemplatePath() const {
    const std::string_view known = GunTypeName(type);
    const std::string typeName =
        known.empty() ? std::to_string(static_cast<int32_t>(type)) : std::string(known);
    return "Guns/" + typeName + "/Gun " + std::to_string(id);
}

std::string GunConfig::NameTerm() const {
    return "key_gun_name_" + std::to_string(id);
}

platform::Vec3 GunConfig::PictureRotation() const {
    return {type == GunType::STUN ? 0.0f : 180.0f, 0.0f, -90.0f};
}
