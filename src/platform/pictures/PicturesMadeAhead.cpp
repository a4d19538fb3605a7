#include "platform/pictures/PicturesMadeAhead.h"

#include "platform/base/Log.h"

namespace platform {

namespace {

std::string Describe(const PictureRequest& request) {
    return request.sprite.path + " at " + std::to_string(request.size.width) + "x" +
           std::to_string(request.size.height);
}

}  // namespace

void PicturesMadeAhead::LogNotTaken(const PictureRequest& request) {
    EngineLog::Write("picture prefetch: " + Describe(request) +
                     " was made ahead and not drawn at that size");
}

void PicturesMadeAhead::LogNotMade(const PictureRequest& request, const std::string& why) {
    EngineLog::Error("picture prefetch: " + Describe(request) + " could not be made ahead (" + why +
                     "); it is made as it is drawn");
}

}  // namespace platform
