#include "data/FireModeChoices.h"

#include <charconv>
#include <stdexcept>

namespace {

// Far above any catalogue the app ships; a longer map is damage, not data.
constexpr size_t kMaxChoices = 10000;
// Far above any mode name.
constexpr size_t kMaxNameLength = 32;

[[noreturn]] void Damaged(const std::string& why) {
    throw std::invalid_argument("savegame.data: fireModes" + why);
}

}  // namespace

nlohmann::json FireModeChoicesJson(const FireModeChoices& choices) {
    nlohmann::json map = nlohmann::json::object();
    for (const auto& [id, name] : choices)
        map[std::to_string(id)] = name;
    return map;
}

FireModeChoices ReadFireModeChoices(const nlohmann::json& member) {
    if (!member.is_object())
        Damaged(" is not a map");
    if (member.size() > kMaxChoices)
        Damaged(" holds " + std::to_string(member.size()) + " entries");
    FireModeChoices choices;
    for (const auto& [key, value] : member.items()) {
        int32_t id = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
        if (error != std::errc() || end != key.data() + key.size())
            Damaged(": a key is not a gun id: " + key);
        if (!value.is_string() || value.get_ref<const std::string&>().size() > kMaxNameLength)
            Damaged("[" + key + "] is not a mode name");
        choices[id] = value.get<std::string>();
    }
    return choices;
}
