#pragma once

#include <string>
#include <vector>

namespace platform {

// The user's preferred locales, most wanted first: SDL's list from the desktop, then LC_ALL and
// LANG from the environment.
std::vector<std::string> SystemLocales();

}  // namespace platform
