// Any bytes: whatever the quick reader reads, nlohmann's parser must read too, to the very same
// tree, number types and all. What it refuses is left to nlohmann's parser, so it needs no check.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/JsonQuickRead.h"
#include "support/JsonIdentical.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::optional<nlohmann::json> quick = platform::QuickReadJson(input);
    if (!quick)
        return 0;
    nlohmann::json full;
    try {
        full = nlohmann::json::parse(input);
    } catch (const nlohmann::json::exception& e) {
        std::fprintf(stderr, "JsonQuickRead fuzz: read what nlohmann refuses: %s\n", e.what());
        std::abort();
    }
    const std::string difference = JsonDifference(*quick, full);
    if (!difference.empty()) {
        std::fprintf(stderr, "JsonQuickRead fuzz: read another tree: %s\n",
                     difference.substr(0, 1000).c_str());
        std::abort();
    }
    return 0;
}
