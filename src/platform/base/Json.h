#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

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

// A whole number that fits T, for readers that throw on damage. nlohmann converts any number to
// an integer type, a fraction by cutting it and a number beyond the type's range with undefined
// behaviour; this throws std::invalid_argument naming `what` instead.
template <class T>
requires std::is_integral_v<T> T WholeNumber(const nlohmann::json& value, std::string_view what) {
    const bool fits =
        value.is_number_unsigned()
            ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
            : value.is_number_integer() && std::in_range<T>(value.get<int64_t>());
    if (!fits)
        throw std::invalid_argument(std::string(what) +
                                    " is not a whole number that fits: " + ValueExcerpt(value));
    return value.is_number_unsigned() ? static_cast<T>(value.get<uint64_t>())
                                      : static_cast<T>(value.get<int64_t>());
}

}  // namespace platform
