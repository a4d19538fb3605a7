#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Math.h"
#include "platform/base/Result.h"

namespace platform {

class Resources;

// A picture by resource path: an SVG or PNG file under the assets folder.
struct Sprite {
    std::string path;
    std::filesystem::path file;
    // In pixels, read from the file's header (a PNG's size, an SVG's width and height or view
    // box); zero when the header says nothing usable.
    Vec2 nativeSize;

    static Result<std::unique_ptr<Sprite>> LoadAsset(Resources& resources, std::string_view path);
};

}  // namespace platform
