#include "gun/ShotVariety.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Over many rounds and seeds, for every number of variations: each round deals every variation
// once, no variation follows itself (across the seam of two rounds either), and from three
// variations on the order changes from round to round.
TEST(ShotVarietyTest, DealsEveryVariationOncePerRoundWithoutARepeat) {
    for (const int count : {2, 3, 4, 8}) {
        for (const uint32_t seed : {1u, 7u, 0x9e3779b9u}) {
            SCOPED_TRACE(testing::Message() << count << " variations, seed " << seed);
            ShotVariety variety(seed);
            variety.Reset(count);
            std::set<std::vector<int>> orders;
            int last = -1;
            for (int round = 0; round < 50; ++round) {
                std::vector<int> order;
                for (int shot = 0; shot < count; ++shot) {
                    const int next = variety.NextVariation();
                    ASSERT_GE(next, 0);
                    ASSERT_LT(next, count);
                    ASSERT_NE(next, last) << "round " << round << ", shot " << shot;
                    last = next;
                    order.push_back(next);
                }
                EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(),
                          static_cast<size_t>(count));
                orders.insert(order);
            }
            // Two variations without a repeat can only alternate.
            if (count > 2) {
                EXPECT_GT(orders.size(), 1u) << "shuffled, not one fixed order";
            }
        }
    }
}

TEST(ShotVarietyTest, OneOrNoVariationIsAlwaysTheFirst) {
    for (const int count : {0, 1}) {
        ShotVariety variety;
        variety.Reset(count);
        for (int shot = 0; shot < 5; ++shot)
            EXPECT_EQ(variety.NextVariation(), 0);
    }
}

TEST(ShotVarietyTest, ResetStartsANewRoundOfTheNewCount) {
    ShotVariety variety;
    variety.Reset(8);
    variety.NextVariation();
    variety.Reset(2);
    std::set<int> dealt{variety.NextVariation(), variety.NextVariation()};
    EXPECT_EQ(dealt, (std::set<int>{0, 1}));
}

TEST(ShotVarietyTest, GainsStayWithinTheSmallRangeAndSpreadOverIt) {
    ShotVariety variety;
    float low = 1.0f;
    float high = 0.0f;
    for (int shot = 0; shot < 1000; ++shot) {
        const float gain = variety.NextGain();
        ASSERT_GE(gain, ShotVariety::MIN_GAIN);
        ASSERT_LE(gain, 1.0f);
        low = std::min(low, gain);
        high = std::max(high, gain);
    }
    EXPECT_LT(low, ShotVariety::MIN_GAIN + 0.01f);
    EXPECT_GT(high, 0.99f);
}

}  // namespace
