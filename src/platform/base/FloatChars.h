#pragma once

#include <charconv>

namespace platform {

// std::to_chars and std::from_chars for float and double: shortest round-trip text in the "C"
// locale. The web build's libc++ (LLVM 14) has them for integers only; there these use the
// printf and strtod forms below.
std::to_chars_result FloatToChars(char* first, char* last, double value);
std::to_chars_result FloatToChars(char* first, char* last, float value);
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);

// The forms over printf and strtod. They read the same texts as from_chars and write the fewest
// digits that read back as the same value, though a whole number may come out in exponent form
// ("1e+02" where std::to_chars writes "100"). Built everywhere, so the desktop tests check them.
std::to_chars_result PrintfFloatToChars(char* first, char* last, double value);
std::to_chars_result PrintfFloatToChars(char* first, char* last, float value);
std::from_chars_result StrtodFloatFromChars(const char* first, const char* last, double& value);

}  // namespace platform
