#include "data/GunFacts.h"

#include "platform/base/Log.h"

namespace {

constexpr int64_t kMaxOutputKv = 10000;

bool IsName(const nlohmann::json& facts, const char* member) {
    const auto it = facts.find(member);
    return it != facts.end() && it->is_string() && !it->get_ref<const std::string&>().empty();
}

}  // namespace

std::optional<GunFacts> ReadGunFacts(const nlohmann::json& gun, const std::string& gunName) {
    const auto it = gun.find("facts");
    if (it == gun.end() || it->is_null())
        return std::nullopt;
    const auto refuse = [&gunName](const std::string& why) {
        platform::Log::Error(gunName + ": facts " + why + "; its facts card shows only the " +
                             "name, picture, charge and rate");
        return std::nullopt;
    };
    if (!it->is_object())
        return refuse("is not an object");
    if (!IsName(*it, "kind") || !IsName(*it, "action"))
        return refuse("need a kind and an action");
    GunFacts facts;
    facts.kind = it->at("kind").get<std::string>();
    facts.action = it->at("action").get<std::string>();
    const bool hasCalibre = it->contains("calibre");
    const bool hasOutput = it->contains("outputKv");
    if (hasCalibre == hasOutput)
        return refuse("need either a calibre or an outputKv");
    if (hasCalibre) {
        if (!IsName(*it, "calibre"))
            return refuse("calibre is not a text");
        facts.calibre = it->at("calibre").get<std::string>();
    } else {
        const nlohmann::json& output = it->at("outputKv");
        if (!output.is_number_integer() || output.get<int64_t>() <= 0 ||
            output.get<int64_t>() > kMaxOutputKv) {
            return refuse("outputKv is not a whole number of kilovolts: " + output.dump());
        }
        facts.outputKv = output.get<int32_t>();
    }
    return facts;
}

nlohmann::json GunFactsJson(const std::optional<GunFacts>& facts) {
    if (!facts)
        return nullptr;
    nlohmann::json out{{"kind", facts->kind}, {"action", facts->action}};
    if (facts->calibre.empty())
        out["outputKv"] = facts->outputKv;
    else
        out["calibre"] = facts->calibre;
    return out;
}
