/*
 * Checks the length first, then each byte against fixed ASCII ranges, so a non-ASCII byte fails in
 * any locale.
 */
#include "bridge/ReferralCode.h"

#include <algorithm>

bool ReferralCode::IsValid(std::string_view code) {
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    };
    return !code.empty() && code.size() <= MAX_LENGTH &&
           std::all_of(code.begin(), code.end(), allowed);
}
