#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Result.h"

namespace platform {

class Resources;

// A sound by resource path: a WAV or OGG file under the assets folder, or one of `parts` equal
// lengths of such a file. Sounds that belong together (a gun's shot variations) share one file
// so that each costs no file header of its own, and each part plays as a clip of its own.
struct AudioClip {
    std::string path;
    std::filesystem::path file;
    int part = 0;
    int parts = 1;

    // Part `index` (from 0) of `count` equal parts of this clip's file.
    AudioClip Part(int index, int count) const;

    static Result<std::unique_ptr<AudioClip>> LoadAsset(Resources& resources,
                                                        std::string_view path);
};

}  // namespace platform
