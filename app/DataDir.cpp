/*
 * Builds per-user paths from the environment, trying the XDG variable, then HOME, then the
 * system's temporary folder, and creates nothing on disk.
 */
#include "DataDir.h"

#include <cstdlib>

std::filesystem::path DefaultDataDir() {
    // A variable set but empty counts as unset; otherwise the path would be relative.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "vorn" / "gunsim";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "vorn" / "gunsim";
    }
    return std::filesystem::temp_directory_path() / "vorn" / "gunsim";
}

std::filesystem::path DefaultCacheDir() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "vorn" / "gunsim";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".cache" / "vorn" / "gunsim";
    }
    // Lies inside the folder DefaultDataDir falls back to.
    return std::filesystem::temp_directory_path() / "vorn" / "gunsim" / "cache";
}
