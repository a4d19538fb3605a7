#pragma once

#include <filesystem>

#include "platform/base/Result.h"

namespace platform {

// Also writes every line of the log to a file that rotates: when it reaches maxBytes it becomes
// FILE.1 (the older ones move on, the oldest of `keep` goes), so a long session's log stays
// small. Lines carry their time and level; terminal colours are left out.
Result<void> LogToRotatingFile(const std::filesystem::path& file, size_t maxBytes, size_t keep);

}  // namespace platform
