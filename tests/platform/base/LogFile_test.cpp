/*
 * Checks that log lines reach a file on disk with their level, that the file is rotated at its
 * size limit, and that a path that cannot be created gives an error. Each test works in its own
 * temporary folder.
 */
#include "platform/base/LogFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/base/Log.h"
#include "support/TempDir.h"

namespace platform {
namespace {

// A file that cannot be opened gives an empty text, so the searches for lines then fail.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogFileTest, EveryLineGoesToTheFileWithItsLevelAndWithoutColoursAndTheFileRotates) {
    TempDir dir;
    const auto file = dir.Path() / "state" / "gunsim" / "gunsim.log";
    ASSERT_TRUE(LogToRotatingFile(file, 2048, 2).IsOk()) << "the folder is made";
    SetLogToStdout(false);
    Log::Info("plain info line", LogColor::Green);
    Log::Warning("a warning line");
    EngineLog::Error("an error line");
    const std::string text = Read(file);
    EXPECT_NE(text.find(" info plain info line\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" warning a warning line\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" error an error line\n"), std::string::npos) << text;
    EXPECT_EQ(text.find('\x1b'), std::string::npos) << "no terminal colours in the file";

    // Even without a time stamp, 100 such lines with " info " and a line break take 2190 bytes,
    // more than the 2048 allowed, so a rotation must happen.
    for (int i = 0; i < 100; ++i)
        Log::Info("filling line " + std::to_string(i));
    SetLogToStdout(true);
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "state" / "gunsim" / "gunsim.1.log"));
    EXPECT_LE(std::filesystem::file_size(file), 2048u);
}

TEST(LogFileTest, AFileThatCannotBeMadeSaysWhy) {
    TempDir dir;
    // The stream is a temporary, closed at the end of this statement, so the file is in place
    // before a folder of the same name is needed.
    std::ofstream(dir.Path() / "taken") << "a file where the folder would be";
    const auto made = LogToRotatingFile(dir.Path() / "taken" / "gunsim.log", 2048, 2);
    ASSERT_FALSE(made.IsOk());
    EXPECT_NE(made.Error().find("taken"), std::string::npos) << made.Error();
}

}  // namespace
}  // namespace platform
