/*
 * Finds a sprite's file and reads its native size from the first 4096 bytes, by the PNG header or
 * through SvgSize. A size that cannot be read is no error: the sprite still loads.
 */
#include "platform/assets/Sprite.h"

#include <cstdio>

#include "platform/assets/Resources.h"
#include "platform/assets/SvgSize.h"

namespace platform {

namespace {

Vec2 ReadNativeSize(const std::filesystem::path& file) {
    // Read with the C library: a stream's locale and buffer cost more than this small read.
    std::string head(4096, '\0');
    if (std::FILE* in = std::fopen(file.c_str(), "rb")) {
        // Cut to what was really read, so the length check below holds for short files.
        head.resize(std::fread(head.data(), 1, head.size(), in));
        std::fclose(in);
    } else {
        head.clear();
    }
    if (file.extension() == ".png") {
        if (head.size() < 24 || head.compare(1, 3, "PNG") != 0)
            return {};
        auto be32 = [&](size_t at) {
            // Each byte goes through uint8_t first, since a signed char such as 0x80 would spread
            // its sign over the higher bits. Bytes 0, 0, 1, 0 give 256.
            return (static_cast<uint32_t>(static_cast<uint8_t>(head[at])) << 24) |
                   (static_cast<uint32_t>(static_cast<uint8_t>(head[at + 1])) << 16) |
                   (static_cast<uint32_t>(static_cast<uint8_t>(head[at + 2])) << 8) |
                   static_cast<uint32_t>(static_cast<uint8_t>(head[at + 3]));
        };
        return {static_cast<float>(be32(16)), static_cast<float>(be32(20))};
    }
    return SvgSize(head);
}

}  // namespace

Result<std::unique_ptr<Sprite>> Sprite::LoadAsset(Resources& resources, std::string_view path) {
    // With both files present the SVG is taken, as it is listed first.
    auto sprite = resources.Locate<Sprite>(path, {".svg", ".png"});
    if (sprite)
        sprite.Value()->nativeSize = ReadNativeSize(sprite.Value()->file);
    return sprite;
}

}  // namespace platform
