#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The persisted player record, saved under "savegame.data" with these member names.
struct SaveGameData {
    std::vector<int32_t> gunIdUnlocked;
    // Absent in a record saved before any gun was opened; shared with the controller's map.
    std::shared_ptr<std::map<int32_t, bool>> gunUsed;
    bool isShowRatePopup = false;
    bool isSoundOn = true;
    bool isFlashOn = true;
    bool isVibrateOn = true;
    int32_t openCount = 0;
    bool isPlayTut = false;
    bool isPlayTut1 = false;
    int32_t showVideoRewardCount = 0;
    // The code of the language the player chose; empty until a choice is made, as in a record
    // saved before the app remembered it.
    std::string language;
};

// Reading checks every value: a wrong type, a negative count, a reward counter outside its
// cycle or a list far longer than any catalogue throws, so the store reports the record as
// damaged instead of handing out absurd data. Unknown members are ignored, missing ones keep
// their defaults.
void to_json(nlohmann::json& j, const SaveGameData& data);
void from_json(const nlohmann::json& j, SaveGameData& data);
