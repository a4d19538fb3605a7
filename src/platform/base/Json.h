#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/base/Result.h"

namespace platform {

// The deepest nesting of lists and objects that outside data may have. The deepest authored
// template nests 16 levels; a record or a list of languages far less.
inline constexpr int MAX_JSON_DEPTH = 64;

// Parses bytes that come from outside the program. Text nested deeper than MAX_JSON_DEPTH is
// refused before a tree is built, so whatever walks, copies or prints the tree later recurses no
// deeper than that. The error says why and quotes at most a short excerpt of the input.
Result<nlohmann::json> ParseJson(std::string_view text);

// Outside text for a message: the text itself when it is short, else its start and "...".
std::string Excerpt(std::string_view text);

// A JSON value for a message: a number, true, false or null as written, a text as a quoted
// excerpt, a list or an object by its size alone, so that no message grows with the input.
std::string ValueExcerpt(const nlohmann::json& value);

}  // namespace platform
