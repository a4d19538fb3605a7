#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace platform {
namespace {

class LogTest : public ::testing::Test {
protected:
    void TearDown() override { Log::SetSwitches(true, true, true); }
    LogCapture capture;
};

TEST_F(LogTest, SwitchesSilenceEachLevelButNeverTheEngineLog) {
    Log::SetSwitches(false, false, false);
    Log::Info("info");
    Log::Warning("warning");
    Log::Error("error");
    EngineLog::Write("engine");
    EXPECT_EQ(capture.Lines(), std::vector<std::string>{"engine"});

    Log::SetSwitches(true, false, true);
    Log::Info("info");
    Log::Warning("warning");
    Log::Error("error");
    EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"engine", "info", "error"}));
    EXPECT_EQ(capture.Levels().back(), LogLevel::Error);
}

TEST_F(LogTest, ColouredLinesReachListenersAsPlainTextOffATerminal) {
    Log::Info("OnViewVisible", LogColor::Green);
    EXPECT_EQ(capture.Lines(), std::vector<std::string>{"OnViewVisible"});
}

}  // namespace
}  // namespace platform
