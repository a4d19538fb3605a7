#pragma once

#include <cstddef>
#include <string_view>

// A referral code as the campaign hands them out. Codes arrive in links and callbacks from
// outside, so only this shape is cached, passed to the Android layer or written to the log.
class ReferralCode {
public:
    static constexpr size_t MAX_LENGTH = 32;

    // One to MAX_LENGTH ASCII letters, digits, '-' and '_'.
    static bool IsValid(std::string_view code);
};
