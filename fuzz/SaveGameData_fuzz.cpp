// Any bytes may be found under savegame.data. Reading them never crashes and says at most a short
// line per field it cannot use; whatever record comes out, counted one launch further as a start
// does, is written in a form that reads back as the same record without a single problem.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "data/SaveGameData.h"
#include "platform/base/Json.h"

namespace {

// A field name, a short excerpt and a few words; far less than any input may be.
constexpr size_t kLongestMessage = 200;

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "SaveGameData fuzz: %s\n%s\n", what, detail.substr(0, 1000).c_str());
    std::abort();
}

void CheckShort(const std::string& message) {
    if (message.size() > kLongestMessage)
        Fail("a message grows with the input", message);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto json = platform::ParseJson(input);
    if (!json) {
        CheckShort(json.Error());
        return 0;
    }
    std::vector<std::string> problems;
    auto read = ReadSaveGameData(json.Value(), problems);
    if (!read) {
        CheckShort(read.Error());
        return 0;
    }
    for (const std::string& problem : problems)
        CheckShort(problem);

    SaveGameData record = std::move(read.Value());
    CountLaunch(record);
    const nlohmann::json written = record;
    const auto reparsed = platform::ParseJson(written.dump());
    if (!reparsed)
        Fail("a written record is no JSON", reparsed.Error());
    std::vector<std::string> again;
    const auto reread = ReadSaveGameData(reparsed.Value(), again);
    if (!reread || !again.empty())
        Fail("a written record does not read back cleanly",
             reread ? again.front() : reread.Error());
    if (nlohmann::json(reread.Value()) != written)
        Fail("a written record reads back as another", written.dump());
    return 0;
}
