#include "data/SaveGameData.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

// Far above any catalogue the app ships; a longer list is damage, not data.
constexpr size_t kMaxEntries = 10000;
constexpr int32_t kRewardCycle = 5;

[[noreturn]] void Damaged(const std::string& why) {
    throw std::invalid_argument("savegame.data: " + why);
}

bool ReadBool(const nlohmann::json& j, const char* name, bool fallback) {
    const auto it = j.find(name);
    if (it == j.end())
        return fallback;
    if (!it->is_boolean())
        Damaged(std::string(name) + " is not true or false");
    return it->get<bool>();
}

int32_t ReadCount(const nlohmann::json& j, const char* name, int32_t fallback, int32_t max) {
    const auto it = j.find(name);
    if (it == j.end())
        return fallback;
    if (!it->is_number_integer())
        Damaged(std::string(name) + " is not a whole number");
    const int64_t value = it->get<int64_t>();
    if (value < 0 || value > max)
        Damaged(std::string(name) + " is out of range: " + it->dump());
    return static_cast<int32_t>(value);
}

int32_t ReadId(const nlohmann::json& value) {
    if (!value.is_number_integer() || value.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
        value.get<int64_t>() > std::numeric_limits<int32_t>::max()) {
        Damaged("a gun id is not a 32-bit whole number: " + value.dump());
    }
    return value.get<int32_t>();
}

int32_t ParseIdKey(const std::string& key) {
    int32_t id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (error != std::errc() || end != key.data() + key.size()) {
        Damaged("a used-gun key is not a gun id: " + key);
    }
    return id;
}

// The language member is written only once a language was chosen, so a record without one
// reads as it did before.
void WriteLanguage(nlohmann::json& j, const std::string& language) {
    if (!language.empty())
        j["language"] = language;
}

std::string ReadLanguage(const nlohmann::json& j) {
    const auto it = j.find("language");
    if (it == j.end() || it->is_null())
        return {};
    if (!it->is_string() || it->get_ref<const std::string&>().size() > 32)
        Damaged("language is not a language code: " + it->dump());
    return it->get<std::string>();
}

}  // namespace

void to_json(nlohmann::json& j, const SaveGameData& data) {
    j = nlohmann::json{{"gunIdUnlocked", data.gunIdUnlocked}};
    if (data.gunUsed) {
        nlohmann::json used = nlohmann::json::object();
        for (const auto& [id, value] : *data.gunUsed)
            used[std::to_string(id)] = value;
        j["gunUsed"] = std::move(used);
    }
    j["isShowRatePopup"] = data.isShowRatePopup;
    j["isSoundOn"] = data.isSoundOn;
    j["isFlashOn"] = data.isFlashOn;
    j["isVibrateOn"] = data.isVibrateOn;
    j["openCount"] = data.openCount;
    j["isPlayTut"] = data.isPlayTut;
    j["isPlayTut1"] = data.isPlayTut1;
    j["showVideoRewardCount"] = data.showVideoRewardCount;
    WriteLanguage(j, data.language);
}

void from_json(const nlohmann::json& j, SaveGameData& data) {
    if (!j.is_object())
        Damaged("the record is not a JSON object");
    SaveGameData read;
    if (const auto it = j.find("gunIdUnlocked"); it != j.end() && !it->is_null()) {
        if (!it->is_array())
            Damaged("gunIdUnlocked is not a list");
        if (it->size() > kMaxEntries)
            Damaged("gunIdUnlocked holds " + std::to_string(it->size()) + " entries");
        for (const auto& id : *it)
            read.gunIdUnlocked.push_back(ReadId(id));
    }
    if (const auto it = j.find("gunUsed"); it != j.end() && !it->is_null()) {
        if (!it->is_object())
            Damaged("gunUsed is not a map");
        if (it->size() > kMaxEntries)
            Damaged("gunUsed holds " + std::to_string(it->size()) + " entries");
        read.gunUsed = std::make_shared<std::map<int32_t, bool>>();
        for (const auto& [key, value] : it->items()) {
            if (!value.is_boolean())
                Damaged("gunUsed[" + key + "] is not true or false");
            (*read.gunUsed)[ParseIdKey(key)] = value.get<bool>();
        }
    }
    read.isShowRatePopup = ReadBool(j, "isShowRatePopup", read.isShowRatePopup);
    read.isSoundOn = ReadBool(j, "isSoundOn", read.isSoundOn);
    read.isFlashOn = ReadBool(j, "isFlashOn", read.isFlashOn);
    read.isVibrateOn = ReadBool(j, "isVibrateOn", read.isVibrateOn);
    read.openCount =
        ReadCount(j, "openCount", read.openCount, std::numeric_limits<int32_t>::max() - 1);
    read.isPlayTut = ReadBool(j, "isPlayTut", read.isPlayTut);
    read.isPlayTut1 = ReadBool(j, "isPlayTut1", read.isPlayTut1);
    read.showVideoRewardCount =
        ReadCount(j, "showVideoRewardCount", read.showVideoRewardCount, kRewardCycle - 1);
    read.language = ReadLanguage(j);
    data = std::move(read);
}
