/*
 * Checks how the fire mode a player picks for a gun is stored, read back and applied. The record
 * tests send the choices through JSON, once by the plain conversion and once by ReadSaveGameData,
 * which collects problems instead of refusing the record. The catalogue test covers the list of
 * modes a gun offers. The store test joins the two: a choice goes into GameDataController under a
 * gun id and comes back as one of the modes of the GunConfig it is asked about, also after the app
 * was stopped and started.
 */
#include "data/FireModeChoices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameDataController.h"
#include "data/GunFireModes.h"
#include "data/SaveGameData.h"
#include "support/AppFixture.h"
#include "support/LogCapture.h"

namespace {

TEST(FireModeChoicesTest, ARecordKeepsTheChoicesAndAnOlderOneHasNone) {
    SaveGameData data;
    EXPECT_FALSE(nlohmann::json(data).contains("fireModes"))
        << "a player who never switched writes the record as before";
    // The record holds mode names as text and does not judge them, so "laser" and the negative id
    // -3 come back unchanged. It is ReadFireModes that drops unknown names from a gun's list.
    data.fireModes = {{12, "semi"}, {-3, "burst"}, {21, "laser"}};
    const auto reread = nlohmann::json(data).get<SaveGameData>();
    EXPECT_EQ(reread.fireModes, data.fireModes) << "a name this version lacks is kept too";
    EXPECT_TRUE(nlohmann::json::parse(R"({"openCount": 3})").get<SaveGameData>().fireModes.empty());
    EXPECT_TRUE(
        nlohmann::json::parse(R"({"fireModes": null})").get<SaveGameData>().fireModes.empty());
}

// A bad choice costs only itself: the rest of the record is kept and the member is named.
TEST(FireModeChoicesTest, AMalformedEntryIsLeftOutAndReportedByName) {
    // Each member is broken in another way: a list instead of an object, a key that is no number,
    // a value that is no text, a key with a letter after its digits ("12x" must not pass as 12)
    // and an overlong name.
    for (const char* member :
         {R"([1, 2])", R"({"twelve": "semi"})", R"({"12": 3})", R"({"12x": "semi"})",
          R"({"12": "a name far longer than any fire mode could ever be"})"}) {
        SCOPED_TRACE(member);
        std::vector<std::string> problems;
        const auto read = ReadSaveGameData(
            nlohmann::json::parse(std::string(R"({"openCount": 3, "fireModes": )") + member + "}"),
            problems);
        ASSERT_TRUE(read);
        EXPECT_TRUE(read.Value().fireModes.empty());
        EXPECT_EQ(read.Value().openCount, 3);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find("fireModes"), std::string::npos) << problems[0];
    }
    std::vector<std::string> problems;
    const auto mixed = ReadSaveGameData(
        nlohmann::json::parse(R"({"fireModes": {"12": "semi", "x": "burst"}})"), problems);
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed.Value().fireModes, (FireModeChoices{{12, "semi"}}));
}

TEST(CatalogueFireModesTest, TheCatalogueListStartsWithAutoAndLeavesOutWhatItDoesNotKnow) {
    struct Case {
        const char* entry = "";
        std::vector<FireMode> modes;
        bool logged = false;
    };
    const Case cases[] = {
        {R"({"id": 1})", {FireMode::Auto}, false},
        {R"({"fireModes": null})", {FireMode::Auto}, false},
        {R"({"fireModes": ["auto", "semi", "burst"]})",
         {FireMode::Auto, FireMode::Semi, FireMode::Burst},
         false},
        {R"({"fireModes": ["semi"]})", {FireMode::Auto, FireMode::Semi}, false},
        {R"({"fireModes": ["auto", "auto", "semi"]})", {FireMode::Auto, FireMode::Semi}, false},
        {R"({"fireModes": ["auto", "laser", 3]})", {FireMode::Auto}, true},
        {R"({"fireModes": "semi"})", {FireMode::Auto}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const LogCapture capture;
        // Auto leads even where the entry does not name it: ["semi"] gives Auto, Semi. Repeats
        // fold into one without a log line, while an unknown name or a wrong type is logged under
        // the given label.
        EXPECT_EQ(ReadFireModes(nlohmann::json::parse(c.entry), "gun 7"), c.modes);
        EXPECT_EQ(capture.Contains("gun 7: "), c.logged);
        const nlohmann::json written = {{"fireModes", FireModesJson(c.modes)}};
        EXPECT_EQ(ReadFireModes(written, "again"), c.modes) << "written back";
    }
}

class FireModeStoreTest : public AppFixture {};

// The choice is per gun, survives a relaunch, and a stored name the gun does not have (or no
// mode at all) gives its default.
TEST_F(FireModeStoreTest, TheChoiceIsRememberedPerGunAndOnlyAmongItsModes) {
    Start();
    GunConfig rifle;
    rifle.id = 22;
    rifle.fireModes = {FireMode::Auto, FireMode::Semi, FireMode::Burst};
    GunConfig pistol;
    pistol.id = 10;
    pistol.fireModes = {FireMode::Auto, FireMode::Semi};
    auto& data = Service<GameDataController>();
    EXPECT_EQ(data.GetFireMode(rifle), FireMode::Auto);
    data.OnFireModeChange(22, FireMode::Burst);
    EXPECT_EQ(data.GetFireMode(rifle), FireMode::Burst);
    EXPECT_EQ(data.GetFireMode(pistol), FireMode::Auto);
    Stop();
    Start();
    auto& again = Service<GameDataController>();
    EXPECT_EQ(again.GetFireMode(rifle), FireMode::Burst);
    // The change carries only an id, so the answer still has to fit the modes of the config passed
    // to GetFireMode.
    again.OnFireModeChange(10, FireMode::Burst);
    EXPECT_EQ(again.GetFireMode(pistol), FireMode::Auto) << "the pistol has no burst";
}

}  // namespace
