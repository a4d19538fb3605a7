/*
 * Picks the app language for a user's ordered locale list; the first locale with an available
 * language wins.
 */
#include "platform/text/PreferredLanguage.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

std::string LanguagePart(const std::string& locale) {
    // Cuts at the first separator: "de_DE.UTF-8" gives "de"; without a separator the whole text
    // stays.
    std::string part = locale.substr(0, locale.find_first_of("_-.@"));
    std::transform(part.begin(), part.end(), part.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return part;
}

}  // namespace

std::optional<std::string> PickLanguage(const std::vector<std::string>& preferredLocales,
                                        const std::vector<std::string>& availableCodes) {
    for (const std::string& locale : preferredLocales) {
        const std::string language = LanguagePart(locale);
        if (language.empty() || language == "c" || language == "posix")
            continue;
        // An exact comparison with a lower-case part, so an available code "pt-BR" would not
        // match.
        if (std::find(availableCodes.begin(), availableCodes.end(), language) !=
            availableCodes.end())
            return language;
    }
    return std::nullopt;
}

}  // namespace platform
