#include "WindowLog.h"

#include <cstdio>
#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/base/LogFile.h"

namespace {

// A long session's log stays within a few megabytes.
constexpr size_t kLogFileBytes = size_t{1024} * 1024;
constexpr size_t kOlderLogFiles = 3;

}  // namespace

std::filesystem::path DefaultLogFile() {
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "gunsim" / "gunsim.log";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "state" / "gunsim" / "gunsim.log";
    return std::filesystem::temp_directory_path() / "gunsim" / "gunsim.log";
}

void SendWindowLogToFile(const std::filesystem::path& file, TerminalLines terminal) {
    const auto opened = platform::LogToRotatingFile(file, kLogFileBytes, kOlderLogFiles);
    if (!opened) {
        platform::EngineLog::Error(opened.Error() + "; the terminal shows every line instead");
        return;
    }
    if (terminal == TerminalLines::WarningsAndErrors) {
        platform::SetStdoutMinimum(platform::LogLevel::Warning);
        std::fprintf(stderr, "gunsim: the log is in %s (--verbose shows it here too)\n",
                     file.c_str());
    }
}
