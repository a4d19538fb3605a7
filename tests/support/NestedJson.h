#pragma once

#include <cstddef>
#include <string>

// JSON lists nested depth deep around the inner text, for the readers' nesting limits.
inline std::string NestedJsonLists(size_t depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}
