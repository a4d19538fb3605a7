#pragma once

#include <filesystem>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/base/Math.h"
#include "platform/sdlhandles/SdlHandles.h"

namespace platform {

// A picture a frame will ask the renderer for: the sprite's file rasterised at this size.
struct PictureRequest {
    Sprite sprite;
    PictureSize size;
};

// Pictures made before a frame asks for them: the renderer takes one by file and size, and makes
// any other itself.
class PicturesMadeAhead {
public:
    virtual ~PicturesMadeAhead() = default;

    // The picture made ahead for the file at exactly this size, once; null when none was, or
    // making it failed (which is logged).
    virtual OwnedSurface Take(const std::filesystem::path& file, PictureSize size) = 0;
    // Every picture is made, so dropping them makes no one wait.
    virtual bool Finished() const = 0;
    // The picture is still being made and is not to be waited for: a frame draws without it and
    // is drawn again once it is made.
    virtual bool IsMaking(const std::filesystem::path& file, PictureSize size) const = 0;

protected:
    // What every maker says of a picture it made that no frame took, and of one it could not make.
    static void LogNotTaken(const PictureRequest& request);
    static void LogNotMade(const PictureRequest& request, const std::string& why);
};

}  // namespace platform
