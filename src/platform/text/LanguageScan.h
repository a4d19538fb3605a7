#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

// What the language list needs of a translation file, without its terms.
struct LanguageHeader {
    std::string code;
    std::string name;
    bool rightToLeft = false;
};

// Reads a translation file quickly, so that only the language in use pays for decoding its
// terms. The answer is given only for the plain form the shipped files have (the four known
// members once each, texts without \u escapes, code and name without any escape) and only when
// the whole file is well-formed JSON that Localization::ParseLanguage accepts with the same code,
// name and direction. Anything else gives none, and the caller parses the file in full, which
// finds its fault or its language as before.
std::optional<LanguageHeader> ScanLanguageHeader(std::string_view json);

// The terms of a file the scan vouches for, decoded; none for any other file.
std::optional<std::unordered_map<std::string, std::string>> ReadPlainTerms(std::string_view json);

}  // namespace platform
