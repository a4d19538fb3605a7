#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class Localization;
class Text;
}  // namespace platform

// Numbers with their units in the current language. A unit term holds "{0}" where the number
// goes ("{0} kV", "{0} кВ"), so each language puts the number where its grammar wants it.

// The whole number with the separator between groups of three digits from the right.
std::string GroupDigits(int64_t value, std::string_view separator);

// The term's translation (logical order) with its first "{0}" replaced by the value; a
// translation without "{0}" is followed by a space and the value.
std::string FormatTerm(const platform::Localization& localization, std::string_view term,
                       std::string_view value);

// A whole number grouped as the current language's "key_digit_group" says, with its unit.
std::string FormatCount(const platform::Localization& localization, std::string_view unitTerm,
                        int64_t value);

// Shows a text made in logical order, put into display order for a right-to-left language as
// Localize does for a term's translation; it is drawn right to left only when it holds
// right-to-left letters.
void ShowLocalizedText(platform::Text& text, const platform::Localization& localization,
                       std::string_view logical);
