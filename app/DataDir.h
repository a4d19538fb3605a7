#pragma once

#include <filesystem>
#include <string>

// Where the player's data lives when no folder is given: the per-user data folder of the
// desktop ($XDG_DATA_HOME or ~/.local/share), under vorn/gunsim.
std::filesystem::path DefaultDataDir();

// Where what can be made again is kept between runs: $XDG_CACHE_HOME or ~/.cache, under
// vorn/gunsim.
std::filesystem::path DefaultCacheDir();
