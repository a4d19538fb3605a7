#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// A whole file's bytes, read through the C library: a stream's locale, buffers and the copy out
// of a string stream cost more than a small file's read. None when it cannot be opened or read.
std::optional<std::string> ReadFileText(const std::filesystem::path& file);

}  // namespace platform
