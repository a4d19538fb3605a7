#pragma once

#include <string>
#include <string_view>

// The range of a side of the window or the headless screen: smaller is no screen of a phone,
// larger would not fit a drawing surface in memory.
inline constexpr int MIN_SCREEN_SIDE = 64;
inline constexpr int MAX_SCREEN_SIDE = 8192;

// Reads --size: "WxH", two whole decimal numbers in that range and nothing else. Empty when the
// text is one, else why not; width and height are set only then.
std::string ParseScreenSize(std::string_view text, int& width, int& height);
