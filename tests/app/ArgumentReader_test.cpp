#include "ArgumentReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What the options of the table below hold after a read.
struct Read {
    bool flag = false;
    std::string text;
    std::string choice;
    std::string folder = "unset";
    double number = 0.0;
    std::string custom;
};

// The options a read changed, each as name=value, in the order declared.
std::string Changed(const Read& read) {
    const Read untouched;
    std::ostringstream changed;
    if (read.flag != untouched.flag)
        changed << " flag";
    if (read.text != untouched.text)
        changed << " text=" << read.text;
    if (read.choice != untouched.choice)
        changed << " choice=" << read.choice;
    if (read.folder != untouched.folder)
        changed << " folder=" << read.folder;
    if (read.number != untouched.number)
        changed << " number=" << read.number;
    if (read.custom != untouched.custom)
        changed << " custom=" << read.custom;
    return changed.str();
}

// One option of each kind, as the app's table declares them.
void Declare(ArgumentReader& reader, Read& into) {
    reader.Flag("--flag", into.flag, "a flag");
    reader.Text("--text", into.text, "a text");
    reader.CheckedText("--checked", into.text, "a text that is not empty",
                       [](const std::string& value) {
                           return value.empty() ? std::string("empty") : std::string();
                       });
    reader.Choice("--choice", into.choice, "one of two", {"one", "two"});
    reader.Folder("--folder", into.folder, "a folder");
    reader.Number("--number", into.number, "a number");
    reader.Custom("--custom", "AxB", "its own syntax", [&into](const std::string& value) {
        if (value.find('x') == std::string::npos)
            return std::string("no x in it");
        into.custom = value;
        return std::string();
    });
}

// Each argument is taken as its kind says, in either spelling of a value; an argument that cannot
// be taken is left out with why, leaves its option as it was, and the rest are still read.
TEST(ArgumentReaderTest, EachArgumentIsTakenOrLeftOutWithWhy) {
    const std::string here = std::filesystem::current_path().string();
    const std::string missing = here + "/no-such-folder";
    struct Case {
        std::vector<std::string> arguments;
        std::string changed;
        std::vector<std::string> leftOut;
    };
    const Case cases[] = {
        {{}, "", {}},
        {{"--flag"}, " flag", {}},
        {{"--text", "a b"}, " text=a b", {}},
        {{"--text=a=b"}, " text=a=b", {}},
        {{"--text", "--flag"}, " text=--flag", {}},
        {{"--checked", ""}, "", {"--checked : empty"}},
        {{"--checked=x"}, " text=x", {}},
        {{"--choice", "two"}, " choice=two", {}},
        {{"--choice", "three", "--flag"}, " flag", {"--choice three: not one of one two"}},
        {{"--folder", here}, " folder=" + here, {}},
        {{"--folder", missing}, "", {"--folder " + missing + ": no such folder: " + missing}},
        {{"--number", "2.5"}, " number=2.5", {}},
        {{"--number", "2.5s"}, "", {"--number 2.5s: not a number: 2.5s"}},
        {{"--number="}, "", {"--number : not a number: "}},
        {{"--custom", "3x4"}, " custom=3x4", {}},
        {{"--custom", "34"}, "", {"--custom 34: no x in it"}},
        {{"--unknown", "--flag"}, " flag", {"--unknown: no such option"}},
        {{"--flag=yes"}, "", {"--flag=yes: --flag takes no value"}},
        {{"--flag", "--text"}, " flag", {"--text: a value is missing"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        ArgumentReader reader;
        Read read;
        Declare(reader, read);
        EXPECT_EQ(reader.Read(c.arguments), c.leftOut);
        EXPECT_EQ(Changed(read), c.changed);
    }
}

// The usage names every option, a value after each that takes one.
TEST(ArgumentReaderTest, TheUsageNamesEveryOptionWithItsHelp) {
    ArgumentReader reader;
    Read read;
    Declare(reader, read);
    const std::string usage = reader.Usage();
    for (const char* line : {"--flag  a flag\n", "--text VALUE  a text\n",
                             "--custom VALUE  its own syntax\n", "--number VALUE  a number\n"})
        EXPECT_NE(usage.find(line), std::string::npos) << line;
}

}  // namespace
