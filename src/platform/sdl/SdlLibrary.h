#pragma once

#include <memory>

#include "platform/base/Result.h"

namespace platform {

enum class SdlVideo { None, Window };

// SDL with SDL_ttf and SDL_image for as long as it lives. A headless run needs no video driver:
// the software renderer draws on a surface of its own.
class SdlLibrary {
public:
    static Result<std::unique_ptr<SdlLibrary>> Init(SdlVideo video);
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

private:
    explicit SdlLibrary(unsigned subsystems) : _subsystems(subsystems) {}
    unsigned _subsystems;
};

}  // namespace platform
