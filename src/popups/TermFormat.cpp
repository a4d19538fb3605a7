#include "popups/TermFormat.h"

#include "platform/text/BidiText.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"

namespace {
constexpr std::string_view kPlaceholder = "{0}";
constexpr std::string_view kDigitGroupTerm = "key_digit_group";
}  // namespace

std::string GroupDigits(int64_t value, std::string_view separator) {
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out = value < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

std::string FormatTerm(const platform::Localization& localization, std::string_view term,
                       std::string_view value) {
    std::string text = localization.GetTermTranslation(term, platform::RightToLeftFix::Off);
    const size_t at = text.find(kPlaceholder);
    if (at == std::string::npos)
        return text + " " + std::string(value);
    return text.replace(at, kPlaceholder.size(), value);
}

std::string FormatCount(const platform::Localization& localization, std::string_view unitTerm,
                        int64_t value) {
    const std::string separator =
        localization.GetTermTranslation(kDigitGroupTerm, platform::RightToLeftFix::Off);
    return FormatTerm(localization, unitTerm, GroupDigits(value, separator));
}

void ShowLocalizedText(platform::Text& text, const platform::Localization& localization,
                       std::string_view logical) {
    text.SetText(localization.IsRightToLeft() ? platform::BidiText::ToRightToLeftRun(logical)
                                              : std::string(logical));
    // A text without right-to-left letters, such as a calibre, reads left to right even in a
    // right-to-left language; the text's own choice by its letters gets that right.
    text.direction = std::nullopt;
}
