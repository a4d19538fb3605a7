#include "platform/base/FileText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TempDir.h"

namespace platform {
namespace {

// Every length around the room the read makes from the file's size, and one far over it.
TEST(FileText, ReadsEveryByteOfAFile) {
    TempDir folder;
    std::vector<std::string> contents = {"", "x", std::string("a\0b\r\n", 5)};
    for (const size_t length : {4095U, 4096U, 4097U, 100000U}) {
        std::string bytes(length, '\0');
        for (size_t i = 0; i < length; ++i)
            bytes[i] = static_cast<char>(i * 31 % 251);
        contents.push_back(bytes);
    }
    for (const std::string& content : contents) {
        SCOPED_TRACE(content.size());
        folder.Write("file", content);
        const auto read = ReadFileText(folder.Path() / "file");
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, content);
    }
}

TEST(FileText, AMissingFileOrAFolderHasNoText) {
    TempDir folder;
    EXPECT_FALSE(ReadFileText(folder.Path() / "missing"));
    EXPECT_FALSE(ReadFileText(folder.Path()));
}

}  // namespace
}  // namespace platform
