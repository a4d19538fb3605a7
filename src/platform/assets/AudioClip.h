#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Result.h"

namespace platform {

class Resources;

// A sound by resource path: a WAV or OGG file under the assets folder.
struct AudioClip {
    std::string path;
    std::filesystem::path file;

    static Result<std::unique_ptr<AudioClip>> LoadAsset(Resources& resources,
                                                        std::string_view path);
};

}  // namespace platform
