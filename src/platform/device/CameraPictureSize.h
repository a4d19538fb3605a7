#pragma once

#include "platform/base/Math.h"

namespace platform {

// The size a camera's frames are kept at for a texture's request: the frame's own size, scaled
// down (never up) with its shape kept, until its longer side fits the request's longer side and
// its shorter side the request's shorter one. The request is read without regard to orientation,
// because a phone's camera turns its frames with the phone while the request was made once. A
// request without a size keeps the frame's own; a frame without a size gives none.
PictureSize FitCameraPicture(PictureSize frame, PictureSize requested);

}  // namespace platform
