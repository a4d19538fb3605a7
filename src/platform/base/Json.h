#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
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

// A JSON value as a whole number of type T, or nullopt when it is none or does not fit. nlohmann
// converts any number to an integer type, a fraction by cutting it and a number beyond the type's
// range by wrapping it or with undefined behaviour.
template <class T>
requires std::is_integral_v<T> std::optional<T> FittingWholeNumber(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const uint64_t number = value.get<uint64_t>();
        return std::in_range<T>(number) ? std::optional<T>(static_cast<T>(number)) : std::nullopt;
    }
    if (!value.is_number_integer())
        return std::nullopt;
    const int64_t number = value.get<int64_t>();
    return std::in_range<T>(number) ? std::optional<T>(static_cast<T>(number)) : std::nullopt;
}

// The same for readers that throw on damage: std::invalid_argument naming `what`.
template <class T>
requires std::is_integral_v<T> T WholeNumber(const nlohmann::json& value, std::string_view what) {
    if (const std::optional<T> number = FittingWholeNumber<T>(value))
        return *number;
    throw std::invalid_argument(std::string(what) +
                                " is not a whole number that fits: " + ValueExcerpt(value));
}

}  // namespace platform
