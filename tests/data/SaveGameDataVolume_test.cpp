/*
 * Checks the sound volume and the language of the save record through two ways of reading it. The
 * strict conversion, get<SaveGameData>, throws on a bad volume. ReadSaveGameData keeps the record
 * instead, gives the bad field its default and adds a line to the caller's list of problems.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/SaveGameData.h"

namespace {

TEST(SaveGameDataVolumeTest, TheRecordKeepsItsVolumeAndOlderRecordsPlayAtTheFullLevel) {
    struct Case {
        const char* name = "";
        std::string json;
        std::optional<int32_t> volume;  // none: the record is damaged
    };
    // The range is 0 to 100 with both ends included. A fraction is not rounded, text is not
    // converted, and a record without the field gets 100.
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

TEST(SaveGameDataVolumeTest, AWrittenVolumeReadsBack) {
    SaveGameData data;
    data.soundVolume = 42;
    const nlohmann::json j = data;
    EXPECT_EQ(j.at("soundVolume"), 42);
    EXPECT_EQ(j.get<SaveGameData>().soundVolume, 42);
}

// A bad volume costs only the volume: the rest of the record is kept and the field is named.
TEST(SaveGameDataVolumeTest, ABadVolumeFallsBackAloneAndIsNamed) {
    std::vector<std::string> problems;
    // The unlocked gun is there as a witness: if the whole record fell back to defaults, the 11
    // would be lost.
    const auto read = ReadSaveGameData(
        nlohmann::json::parse(R"({"gunIdUnlocked": [11], "soundVolume": 101})"), problems);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.Value().soundVolume, SaveGameData::SOUND_VOLUME_FULL);
    EXPECT_EQ(read.Value().gunIdUnlocked, std::vector<int32_t>{11});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("soundVolume is out of range"), std::string::npos) << problems[0];
}

// The chosen language is kept when it reads as a code and falls back alone when it does not.
TEST(SaveGameDataVolumeTest, TheLanguageIsKeptOrFallsBackAlone) {
    struct Case {
        // Raw JSON pasted into the record below, so text carries its own quotes while null and 7
        // do not.
        const char* language;
        std::string kept;
    };
    const Case cases[] = {
        {R"("de")", "de"},
        {R"(null)", ""},
        {R"(7)", ""},
        {R"("a language code far longer than any code could ever be")", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        std::vector<std::string> problems;
        const auto read = ReadSaveGameData(
            nlohmann::json::parse(std::string(R"({"gunIdUnlocked": [11], "language": )") +
                                  c.language + "}"),
            problems);
        ASSERT_TRUE(read);
        EXPECT_EQ(read.Value().language, c.kept);
        EXPECT_EQ(read.Value().gunIdUnlocked, std::vector<int32_t>{11});
        // null leaves the language empty without a complaint, whereas 7 and the overlong text
        // leave it empty with one problem each. Since kept is "" in all three cases, the raw text
        // has to tell null apart.
        EXPECT_EQ(problems.size(), c.kept.empty() && std::string(c.language) != "null" ? 1u : 0u);
    }
}

}  // namespace
