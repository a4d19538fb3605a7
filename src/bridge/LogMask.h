#pragma once

#include <string>
#include <string_view>

// What the log may show of a text that carries access tokens or personal data: its length only.
class LogMask {
public:
    // "<342 chars>", counting characters (UTF-8 code points), not bytes.
    static std::string LengthOnly(std::string_view text);
};
