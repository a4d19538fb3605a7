#include "data/SoundVolumeField.h"

#include <stdexcept>
#include <string>

#include "data/SaveGameData.h"

namespace {
constexpr const char* kName = "soundVolume";
}  // namespace

int32_t ReadSoundVolume(const nlohmann::json& record, int32_t fallback) {
    const auto it = record.find(kName);
    if (it == record.end())
        return fallback;
    if (!it->is_number_integer() || it->get<int64_t>() < 0 ||
        it->get<int64_t>() > SaveGameData::SOUND_VOLUME_FULL) {
        throw std::invalid_argument(std::string("savegame.data: ") + kName +
                                    " is not a whole per cent from 0 to 100: " + it->dump());
    }
    return it->get<int32_t>();
}

void WriteSoundVolume(nlohmann::json& record, int32_t percent) {
    record[kName] = percent;
}
