#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Log.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

// The hub's worker and the save store's writer log while the main thread's listeners come and
// go (a test's capture, the script runner). A listener that lives throughout sees every line
// once, whole and in each writer's order; one that is gone is never called again.
TEST(LogThreadTest, ListenersComeAndGoWhileWorkersWrite) {
    constexpr int kWorkers = 4;
    constexpr int kLines = 300;
    constexpr int kLeastListeners = 200;
    SetLogToStdout(false);
    const LogCapture everything;
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    workers.reserve(kWorkers);
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([w, &finished] {
            for (int i = 0; i < kLines; ++i)
                EngineLog::Write("worker " + std::to_string(w) + " line " + std::to_string(i));
            ++finished;
        });
    }
    std::atomic<int> callsAfterRemoval{0};
    for (int made = 0; made < kLeastListeners || finished.load() < kWorkers; ++made) {
        const auto removed = std::make_shared<std::atomic<bool>>(false);
        {
            const LogListener brief([removed, &callsAfterRemoval](LogLevel, std::string_view) {
                if (removed->load())
                    ++callsAfterRemoval;
            });
        }
        removed->store(true);
    }
    for (std::thread& worker : workers)
        worker.join();
    SetLogToStdout(true);

    EXPECT_EQ(callsAfterRemoval.load(), 0);
    const std::vector<std::string> lines = everything.Lines();
    EXPECT_EQ(lines.size(), static_cast<size_t>(kWorkers * kLines));
    for (int w = 0; w < kWorkers; ++w) {
        const std::string prefix = "worker " + std::to_string(w) + " line ";
        std::vector<std::string> expected, seen;
        for (int i = 0; i < kLines; ++i)
            expected.push_back(prefix + std::to_string(i));
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(seen),
                     [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
        EXPECT_EQ(seen, expected) << "worker " << w;
    }
}

}  // namespace
}  // namespace platform
