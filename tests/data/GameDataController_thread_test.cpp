/*
 * Publishes 300 gun uses to the hub's worker while the test thread changes and reads the same
 * record, then checks the record in memory and in the store. The hub is flushed before the first
 * check and the store before the second, so that queued work is done by then.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/GameEvents.h"
#include "data/GameDataController.h"
#include "support/AppFixture.h"

namespace {

class GameDataControllerThreadTest : public AppFixture {};

// The hub's worker records used guns while the main thread reads and changes the record.
TEST_F(GameDataControllerThreadTest, UsedGunsFromTheWorkerNeverRaceTheMainThread) {
    Start();
    auto& data = Service<GameDataController>();
    auto& hub = Service<platform::IMessageHub>();
    for (int32_t i = 0; i < 300; ++i) {
        UseGunEvent use(this);
        use.gunId = i % 20;
        hub.PublishAsync(use);
        data.OnSoundChange(i % 2 == 0);
        data.ShowRewardCount(i % 5);
        (void)data.IsGunUsed(i % 20);
        (void)data.Snapshot();
    }
    hub.Flush();
    for (int32_t id = 0; id < 20; ++id)
        EXPECT_TRUE(data.IsGunUsed(id)) << id;
    Store().Flush();
    auto stored = Store().Load<SaveGameData>("savegame.data");
    ASSERT_TRUE(stored) << stored.Error();
    ASSERT_TRUE(stored.Value().gunUsed);
    EXPECT_EQ(stored.Value().gunUsed->size(), 20u);
    // The last pass has i = 299, and 299 % 5 = 4, so 4 must be stored.
    EXPECT_EQ(stored.Value().showVideoRewardCount, 299 % 5);
}

}  // namespace
