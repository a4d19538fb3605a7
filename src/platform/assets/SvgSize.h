#pragma once

#include <string_view>

#include "platform/base/Math.h"

namespace platform {

// An SVG's size in pixels from the start of its file: the <svg> tag's width and height when both
// are plain or px lengths, else its view box's, else what width and height said (zero for the
// one that is missing).
Vec2 SvgSize(std::string_view head);

}  // namespace platform
