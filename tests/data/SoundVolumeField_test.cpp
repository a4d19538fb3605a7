/*
 * Checks the volume field by converting whole save records from and to JSON. Values from 0 to 100
 * are kept, a missing field means 100, and the bad values tried here make the conversion throw.
 */
#include "data/SoundVolumeField.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "data/SaveGameData.h"

namespace {

TEST(SoundVolumeFieldTest, TheRecordKeepsItsVolumeAndOlderRecordsPlayAtTheFullLevel) {
    struct Case {
        const char* name = "";
        std::string json;
        std::optional<int32_t> volume;  // none: the record is damaged
    };
    // 101 and -1 lie one step outside the range, and 0.5 and "50" have the wrong type; none of
    // them is clamped or converted.
    const Case cases[] = {
        {"older record", R"({"isSoundOn": true})", 100},
        {"silent", R"({"soundVolume": 0})", 0},
        {"some", R"({"soundVolume": 35})", 35},
        {"full", R"({"soundVolume": 100})", 100},
        {"above full", R"({"soundVolume": 101})", std::nullopt},
        {"negative", R"({"soundVolume": -1})", std::nullopt},
        {"fraction", R"({"soundVolume": 0.5})", std::nullopt},
        {"text", R"({"soundVolume": "50"})", std::nullopt},
    };
    for (const Case& c : cases) {
        const nlohmann::json j = nlohmann::json::parse(c.json);
        if (c.volume) {
            EXPECT_EQ(j.get<SaveGameData>().soundVolume, *c.volume) << c.name;
        } else {
            EXPECT_THROW((void)j.get<SaveGameData>(), std::invalid_argument) << c.name;
        }
    }
}

TEST(SoundVolumeFieldTest, AWrittenVolumeReadsBack) {
    SaveGameData data;
    data.soundVolume = 42;
    const nlohmann::json j = data;
    // Looking at the JSON itself catches a writer and a reader that agree on a wrong key, which
    // reading back alone would miss.
    EXPECT_EQ(j.at("soundVolume"), 42);
    EXPECT_EQ(j.get<SaveGameData>().soundVolume, 42);
}

}  // namespace
