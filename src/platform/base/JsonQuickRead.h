#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace platform {

// Reads well-formed JSON text to the value nlohmann's parser makes of it, with the same number
// types (a whole number unsigned unless it is negative), the last of repeated keys, and every
// text checked as UTF-8 and unescaped alike, at a fraction of the cost of nlohmann's lexer,
// which copies every byte through a token buffer and a position count. Every file the app reads
// at start is such text.
//
// Gives nullopt for whatever it cannot vouch for: any syntax error, a byte-order mark, nesting
// deeper than MAX_JSON_DEPTH, a number nlohmann would read through another conversion (a whole
// number beyond 64 bits, a fraction that overflows or underflows). The caller then parses in
// full, which accepts or refuses the text and says why, as before.
std::optional<nlohmann::json> QuickReadJson(std::string_view text);

}  // namespace platform
