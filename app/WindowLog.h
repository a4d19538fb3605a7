#pragma once

#include <filesystem>

// Where a window's log goes when no terminal is watching: the per-user state folder of the
// desktop ($XDG_STATE_HOME or ~/.local/state), under gunsim.
std::filesystem::path DefaultLogFile();

enum class TerminalLines { WarningsAndErrors, All };

// A window writes its whole log to the rotating file and shows the terminal only what needs
// attention, unless asked for every line; the terminal is told where the file is. Should the
// file not open, the terminal keeps every line.
void SendWindowLogToFile(const std::filesystem::path& file, TerminalLines terminal);
