/*
 * Checks how a gun's muzzle point is read from its JSON entry and where the shipped guns have
 * theirs. Hand-written entries show which shapes are accepted and which are logged and dropped.
 * The shipped points are then compared with the size of each gun's picture and sent through JSON
 * and back.
 */
#include "data/GunMuzzle.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/GunDatabase.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

TEST(GunMuzzleTest, APairOfNumbersIsTheMuzzleAndAnythingElseLeavesTheTemplatesPoint) {
    struct Case {
        const char* entry = "";
        std::optional<platform::Vec2> muzzle;
        bool logged = false;
    };
    // An absent or null muzzle is a valid way to have none and logs nothing. The other refused
    // shapes, even three numbers or an object with x and y, give none and a log line.
    const Case cases[] = {
        {R"({"id": 1})", std::nullopt, false},
        {R"({"muzzle": null})", std::nullopt, false},
        {R"({"muzzle": [193.2, 84]})", platform::Vec2{193.2f, 84}, false},
        {R"({"muzzle": "top"})", std::nullopt, true},
        {R"({"muzzle": [1]})", std::nullopt, true},
        {R"({"muzzle": [1, 2, 3]})", std::nullopt, true},
        {R"({"muzzle": [1, "2"]})", std::nullopt, true},
        {R"({"muzzle": {"x": 1, "y": 2}})", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const LogCapture capture;
        const auto muzzle = ReadMuzzle(nlohmann::json::parse(c.entry), "gun 7");
        // This also guards the reads of c.muzzle below: past it, either both points are set or
        // neither is.
        ASSERT_EQ(muzzle.has_value(), c.muzzle.has_value());
        if (muzzle) {
            EXPECT_FLOAT_EQ(muzzle->x, c.muzzle->x);
            EXPECT_FLOAT_EQ(muzzle->y, c.muzzle->y);
        }
        EXPECT_EQ(capture.Contains("gun 7: muzzle must be two numbers"), c.logged);
    }
}

TEST(GunMuzzleTest, EveryShippedGunHasItsMuzzleAtThePicturesTopAndKeepsItThroughJson) {
    platform::Resources resources(GUNSIM_ASSETS_DIR);
    auto shipped = GunDatabase::LoadAsset(resources, "Database/GunDatabase");
    ASSERT_TRUE(shipped) << shipped.Error();
    for (const GunConfig& gun : shipped.Value()->data) {
        SCOPED_TRACE(gun.name);
        ASSERT_TRUE(gun.muzzle);
        ASSERT_NE(gun.visual, nullptr);
        const platform::Vec2 size = gun.visual->nativeSize;
        EXPECT_GT(gun.muzzle->x, 0);
        EXPECT_LT(gun.muzzle->x, size.x);
        EXPECT_GE(gun.muzzle->y, 0);
        // y counts pixels down from the top, so in a picture 480 high the muzzle must lie above
        // row 160.
        EXPECT_LT(gun.muzzle->y, size.y / 3) << "drawn upright, muzzle at the top";
    }
    TempDir copy;
    copy.Write("Database/Guns.json", shipped.Value()->ToJson().dump());
    platform::Resources again(copy.Path());
    auto reread = GunDatabase::LoadAsset(again, "Database/Guns");
    ASSERT_TRUE(reread) << reread.Error();
    ASSERT_EQ(reread.Value()->data.size(), shipped.Value()->data.size());
    for (size_t i = 0; i < reread.Value()->data.size(); ++i) {
        ASSERT_TRUE(reread.Value()->data[i].muzzle);
        EXPECT_FLOAT_EQ(reread.Value()->data[i].muzzle->x, shipped.Value()->data[i].muzzle->x);
        EXPECT_FLOAT_EQ(reread.Value()->data[i].muzzle->y, shipped.Value()->data[i].muzzle->y);
    }
}

}  // namespace
