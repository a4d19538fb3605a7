#include <gtest/gtest.h>

#include <map>
#include <thread>
#include <vector>

#include "ReceiverFixture.h"

namespace {

class VornSdkHelperThreadTest : public ReceiverFixture {};

// The Java layer calls back on threads of its own; every callback must still reach the receiver,
// and the hub's subscribers, on the main thread at the next frame.
TEST_F(VornSdkHelperThreadTest,
       CallbacksFromOtherThreadsAreDeliveredOnTheMainThreadAtTheNextFrame) {
    Start();
    std::map<int32_t, std::vector<std::thread::id>> handledOn;
    auto token = hub->Subscribe<VornSdk::Models::InterAdsCallback>(
        [&](const VornSdk::Models::InterAdsCallback& m) {
            handledOn[m.code].push_back(std::this_thread::get_id());
        });
    constexpr int kThreads = 4;
    constexpr int kEach = 50;
    std::vector<std::thread> senders;
    senders.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        senders.emplace_back([this, t] {
            for (int i = 0; i < kEach; ++i) {
                engine->SendNamedMessage("VornSdkHelper", "OnShowInterAds",
                                         std::to_string(t * 1000 + i));
            }
        });
    }
    for (std::thread& sender : senders)
        sender.join();
    EXPECT_TRUE(handledOn.empty()) << "nothing is delivered before the next frame";

    engine->Tick(1.0 / 60);
    ASSERT_EQ(handledOn.size(), static_cast<size_t>(kThreads * kEach));
    for (const auto& [code, threads] : handledOn) {
        EXPECT_EQ(threads, std::vector<std::thread::id>{std::this_thread::get_id()}) << code;
    }
    EXPECT_EQ(log.Count("[Plim] OnShowInterAds  code: 3049"), 1u);
}

}  // namespace
