#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "data/FireModeChoices.h"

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
    // Empty in a record saved before fire modes existed.
    FireModeChoices fireModes;
};

// Reading checks every value: a wrong type, a negative count, a reward counter outside its
// cycle or a list far longer than any catalogue throws, so the store reports the record as
// damaged instead of handing out absurd data. Unknown members are ignored, missing ones keep
// their defaults.
void to_json(nlohmann::json& j, const SaveGameData& data);
void from_json(const nlohmann::json& j, SaveGameData& data);
