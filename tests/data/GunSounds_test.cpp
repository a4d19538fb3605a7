/*
 * Reads a gun's optional sounds block against a small folder of files and checks the clips that
 * come out. The fixture writes four files and loads one of them as the gun's shot. The tests pass
 * entries through GunSounds::Read and look at both the sounds and the log, because a bad piece is
 * dropped with a message while the good ones are kept.
 */
#include "data/GunSounds.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/assets/Resources.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;

// Members are built in the order they are declared, so assets must stay above resources, which
// takes its path. The shot clip is loaded in SetUp because its file has to be written first.
class GunSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Shots", "Dry", "Reload", "Chamber"})
            assets.Write(std::string("Sounds/") + name + ".ogg", "not decoded by the catalogue");
        shots = resources.Load<platform::AudioClip>("Sounds/Shots").Value();
    }

    // The 7 is the gun's id, which log lines have to name as "gun 7".
    GunSounds Read(const json& gun) { return GunSounds::Read(resources, gun, 7, shots); }

    TempDir assets;
    platform::Resources resources{assets.Path()};
    const platform::AudioClip* shots = nullptr;
};

TEST_F(GunSoundsTest, VariationsArePartsOfTheShotFileAndTheOtherSoundsAreFound) {
    const LogCapture log;
    const GunSounds sounds = Read({{"sounds",
                                    {{"shotVariations", 4},
                                     {"dryFire", "Sounds/Dry"},
                                     {"reload", "Sounds/Reload"},
                                     {"chamber", "Sounds/Chamber"}}}});
    // A count of 4 gives four clips on the same file and path, with part running from 0 to 3 and
    // parts at 4 in each.
    ASSERT_EQ(sounds.shotVariations.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const platform::AudioClip& variation = sounds.shotVariations[static_cast<size_t>(i)];
        EXPECT_EQ(variation.file, shots->file);
        EXPECT_EQ(variation.path, "Sounds/Shots");
        EXPECT_EQ(variation.part, i);
        EXPECT_EQ(variation.parts, 4);
    }
    ASSERT_NE(sounds.dryFire, nullptr);
    EXPECT_EQ(sounds.dryFire->path, "Sounds/Dry");
    ASSERT_NE(sounds.reload, nullptr);
    EXPECT_EQ(sounds.reload->path, "Sounds/Reload");
    ASSERT_NE(sounds.chamber, nullptr);
    EXPECT_EQ(sounds.chamber->path, "Sounds/Chamber");
    EXPECT_TRUE(log.Lines().empty());

    // Variations are written as their count and the other sounds as paths, the same form that Read
    // accepts.
    EXPECT_EQ(sounds.ToJson(), json({{"shotVariations", 4},
                                     {"dryFire", "Sounds/Dry"},
                                     {"reload", "Sounds/Reload"},
                                     {"chamber", "Sounds/Chamber"}}));
}

TEST_F(GunSoundsTest, AGunWithoutThemKeepsItsPlainShotSilently) {
    const LogCapture log;
    for (const json& gun : {json::object(), json({{"sounds", nullptr}})}) {
        const GunSounds sounds = Read(gun);
        EXPECT_TRUE(sounds.shotVariations.empty());
        EXPECT_EQ(sounds.dryFire, nullptr);
        // Having no sounds is written as null, which the loop above shows is read back silently.
        EXPECT_TRUE(sounds.ToJson().is_null());
    }
    EXPECT_TRUE(log.Lines().empty());
}

// What is wrong is logged, naming the gun and the reason, and only that piece is left out.
TEST_F(GunSoundsTest, BadEntriesAreLoggedAndLeftOut) {
    struct Case {
        json sounds;
        const char* reason;
        // Whether dryFire survives: a bad count next to a good dryFire must not cost the gun its
        // dry sound.
        bool keepsDryFire;
    };
    // 0 and 9 lie just outside the range, and "4" shows that text is not converted. Each entry has
    // a single fault, hence the one log line expected below.
    const Case cases[] = {
        {json::array(), "must be an object", false},
        {{{"shotVariations", 0}, {"dryFire", "Sounds/Dry"}}, "from 1 to 8", true},
        {{{"shotVariations", 9}, {"dryFire", "Sounds/Dry"}}, "from 1 to 8", true},
        {{{"shotVariations", "4"}, {"dryFire", "Sounds/Dry"}}, "from 1 to 8", true},
        {{{"shotVariations", 2}, {"dryFire", 3}}, "dryFire must be a resource path", false},
        {{{"shotVariations", 2}, {"dryFire", "Sounds/Missing"}}, "Sounds/Missing", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sounds.dump());
        const LogCapture log;
        const GunSounds sounds = Read({{"sounds", c.sounds}});
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("gun 7"), std::string::npos) << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find(c.reason), std::string::npos) << log.Lines()[0];
        EXPECT_EQ(sounds.dryFire != nullptr, c.keepsDryFire);
    }
}

TEST_F(GunSoundsTest, VariationsNeedAShotFileToDivide) {
    const LogCapture log;
    const GunSounds sounds =
        GunSounds::Read(resources, {{"sounds", {{"shotVariations", 4}}}}, 7, nullptr);
    EXPECT_TRUE(sounds.shotVariations.empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("without a soundEffect"), std::string::npos);
}

}  // namespace
