/*
 * Checks that a value stored by a thread is visible after join.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

TEST(ThreadSmokeTest, JoinedWorkerIsVisible) {
    std::atomic<int> value{0};
    std::thread worker([&] { value.store(1); });
    worker.join();
    EXPECT_EQ(value.load(), 1);
}
