#include "data/FireModeChoices.h"

nlohmann::json FireModeChoicesJson(const FireModeChoices& choices) {
    nlohmann::json map = nlohmann::json::object();
    for (const auto& [id, name] : choices)
        map[std::to_string(id)] = name;
    return map;
}
