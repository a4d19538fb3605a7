#include "data/GunFireModes.h"

#include <algorithm>

#include "platform/base/Log.h"

std::vector<FireMode> ReadFireModes(const nlohmann::json& gun, const std::string& gunName) {
    std::vector<FireMode> modes = {FireMode::Auto};
    const auto it = gun.find("fireModes");
    if (it == gun.end() || it->is_null())
        return modes;
    if (!it->is_array()) {
        platform::Log::Error(gunName + ": fireModes must be a list of mode names");
        return modes;
    }
    for (const nlohmann::json& name : *it) {
        const auto mode = name.is_string() ? ParseFireMode(name.get<std::string>()) : std::nullopt;
        if (!mode) {
            platform::Log::Error(gunName + ": unknown fire mode " + name.dump() + " left out");
            continue;
        }
        if (std::find(modes.begin(), modes.end(), *mode) == modes.end())
            modes.push_back(*mode);
    }
    return modes;
}

nlohmann::json FireModesJson(const std::vector<FireMode>& modes) {
    nlohmann::json list = nlohmann::json::array();
    for (const FireMode mode : modes)
        list.push_back(FireModeName(mode));
    return list;
}
