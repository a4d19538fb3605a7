#include "platform/device/CameraPictureSize.h"

#include <algorithm>
#include <cmath>

namespace platform {

PictureSize FitCameraPicture(PictureSize frame, PictureSize requested) {
    if (frame.width <= 0 || frame.height <= 0)
        return {};
    if (requested.width <= 0 || requested.height <= 0)
        return frame;
    const auto [frameShort, frameLong] = std::minmax(frame.width, frame.height);
    const auto [requestShort, requestLong] = std::minmax(requested.width, requested.height);
    const double scale = std::min({1.0, static_cast<double>(requestLong) / frameLong,
                                   static_cast<double>(requestShort) / frameShort});
    return {std::max(1, static_cast<int>(std::lround(frame.width * scale))),
            std::max(1, static_cast<int>(std::lround(frame.height * scale)))};
}

}  // namespace platform
