// Reads arbitrary bytes and writes the result again. Whatever was read, the written text must be
// printable ASCII and must read back to a value that writes the very same text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "bridge/SimpleJson.h"

namespace {

void Fail(const char* what, const std::string& first, const std::string& second) {
    std::fprintf(stderr, "SimpleJson fuzz: %s\nfirst:  %s\nsecond: %s\n", what, first.c_str(),
                 second.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const SimpleJson::Value read = SimpleJson::Deserialize(input);
    const std::string written = SimpleJson::Serialize(read);
    for (const char c : written) {
        if (c < 32 || c > 126) {
            Fail("written text holds a byte outside printable ASCII", written, "");
        }
    }
    const std::string rewritten = SimpleJson::Serialize(SimpleJson::Deserialize(written));
    if (rewritten != written) {
        Fail("written text does not read back to the same value", written, rewritten);
    }
    if (const SimpleJson::Value* code = read.Find("code")) {
        (void)SimpleJson::Serialize(*code);
    }
    return 0;
}
