#include "data/GunMuzzle.h"

#include <cmath>

#include "platform/base/Log.h"

std::optional<platform::Vec2> ReadMuzzle(const nlohmann::json& gun, const std::string& gunName) {
    const auto it = gun.find("muzzle");
    if (it == gun.end() || it->is_null())
        return std::nullopt;
    const bool pair = it->is_array() && it->size() == 2 && (*it)[0].is_number() &&
                      (*it)[1].is_number() && std::isfinite((*it)[0].get<double>()) &&
                      std::isfinite((*it)[1].get<double>());
    if (!pair) {
        platform::Log::Error(gunName + ": muzzle must be two numbers, [x, y] in its picture's " +
                             "pixels; the effect stays where the template puts it");
        return std::nullopt;
    }
    return platform::Vec2{(*it)[0].get<float>(), (*it)[1].get<float>()};
}

nlohmann::json MuzzleJson(const std::optional<platform::Vec2>& muzzle) {
    return muzzle ? nlohmann::json::array({muzzle->x, muzzle->y}) : nlohmann::json(nullptr);
}
