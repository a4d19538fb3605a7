#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The code of the first preferred locale whose language the app has, matched by its language
// part ("de_DE.UTF-8", "de-AT" and "de" are all German); none when the app has none of them.
// "C" and "POSIX" name no language.
std::optional<std::string> PickLanguage(const std::vector<std::string>& preferredLocales,
                                        const std::vector<std::string>& availableCodes);

}  // namespace platform
