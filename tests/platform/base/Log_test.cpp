/*
 * Checks what listeners receive from the two logs: which lines the switches hold back, that
 * colours are left out, and how control characters are escaped. The fixture's capture collects the
 * lines and grows through a test unless it is cleared.
 */
#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace platform {
namespace {

class LogTest : public ::testing::Test {
protected:
    // The switches are set through a static call and outlast the test, so they are all turned on
    // again for the next one.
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
    // "engine" is still there from the first half; with only the warning switch off, info and
    // error are added.
    EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"engine", "info", "error"}));
    EXPECT_EQ(capture.Levels().back(), LogLevel::Error);
}

TEST_F(LogTest, ColouredLinesReachListenersAsPlainTextOffATerminal) {
    Log::Info("OnViewVisible", LogColor::Green);
    EXPECT_EQ(capture.Lines(), std::vector<std::string>{"OnViewVisible"});
}

TEST_F(LogTest, ControlCharactersInATextAreEscapedSoNoLineCanBeForged) {
    struct Case {
        std::string text;
        std::string line;
    };
    // Tabs and printable characters beyond ASCII pass unchanged, as does a cut sequence. The bytes
    // C2 85 form the control character U+0085, while C2 A0 is a no-break space and stays.
    const Case cases[] = {
        {"url: x:referral/a\nFAKE LOG LINE", "url: x:referral/a\\nFAKE LOG LINE"},
        {"a\r\nb", "a\\r\\nb"},
        {"bell\a and escape \x1b[31m", "bell\\x07 and escape \\x1b[31m"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"del\x7f", "del\\x7f"},
        {"next line \xc2\x85 (C1)", "next line \\u0085 (C1)"},
        {"tab\tstays, Zo\xc3\xab and \xc2\xa0 too", "tab\tstays, Zo\xc3\xab and \xc2\xa0 too"},
        {"cut \xc2", "cut \xc2"},
    };
    for (const Case& c : cases) {
        capture.Clear();
        EngineLog::Write(c.text);
        Log::Warning(c.text);
        EXPECT_EQ(capture.Lines(), (std::vector<std::string>{c.line, c.line})) << c.line;
    }
    // A fixed text of two lines keeps its break; what fills it is escaped all the same.
    capture.Clear();
    Log::InfoLines({"Log eventx", "Data:{\"a\":\"b\nc\"}"});
    EXPECT_EQ(capture.Lines(), std::vector<std::string>{"Log eventx\nData:{\"a\":\"b\\nc\"}"});
}

}  // namespace
}  // namespace platform
