#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"

namespace platform {
namespace {

// Threads that queue work for the main thread wake its loop once a job, while the main thread
// asks between frames whether anything is due and runs what has come.
TEST(EngineWakeThreadTest, EveryJobQueuedFromAnotherThreadWakesTheLoop) {
    constexpr int kThreads = 4;
    constexpr int kJobs = 200;
    Engine engine;
    std::atomic<int> wakes{0};
    engine.SetWakeHook([&wakes] { ++wakes; });
    int ran = 0;  // only the main thread's jobs touch it
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&engine, &ran] {
            for (int i = 0; i < kJobs; ++i)
                engine.PostToMainThread([&ran] { ++ran; });
        });
    }
    while (ran < kThreads * kJobs) {
        if (engine.NextFrameDue().IsAtOnce())
            engine.Tick(1.0 / 60);
    }
    for (std::thread& thread : threads)
        thread.join();
    engine.SetWakeHook({});
    EXPECT_EQ(wakes.load(), kThreads * kJobs);
    EXPECT_TRUE(engine.NextFrameDue().IsWhenWoken());
}

}  // namespace
}  // namespace platform
