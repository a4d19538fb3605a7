#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The SVG document cut down to a horizontal band of itself: from `top` to `top + height`, each a
// fraction of its height. Rasterised at the scale of the whole, the band is those rows of the
// whole's picture, so a large picture can be made a band at a time. None when the root does not
// give its width, height and view box as plain numbers.
std::optional<std::string> SvgBand(std::string_view svg, double top, double height);

}  // namespace platform
