#include "platform/assets/Sprite.h"

#include <cstdlib>
#include <fstream>
#include <regex>

#include "platform/assets/Resources.h"

namespace platform {

namespace {

// A length of an SVG attribute in pixels; units other than plain numbers and px are ignored.
float SvgLength(const std::string& tag, const char* name) {
    const std::regex attribute(std::string("\\s") + name +
                               "\\s*=\\s*[\"']\\s*([0-9.]+)(px)?\\s*[\"']");
    std::smatch match;
    if (!std::regex_search(tag, match, attribute))
        return 0;
    return std::strtof(match[1].str().c_str(), nullptr);
}

Vec2 ReadNativeSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    if (file.extension() == ".png") {
        if (head.size() < 24 || head.compare(1, 3, "PNG") != 0)
            return {};
        auto be32 = [&](size_t at) {
            return (static_cast<uint32_t>(static_cast<uint8_t>(head[at])) << 24) |
                   (static_cast<uint32_t>(static_cast<uint8_t>(head[at + 1])) << 16) |
                   (static_cast<uint32_t>(static_cast<uint8_t>(head[at + 2])) << 8) |
                   static_cast<uint32_t>(static_cast<uint8_t>(head[at + 3]));
        };
        return {static_cast<float>(be32(16)), static_cast<float>(be32(20))};
    }
    const size_t open = head.find("<svg");
    const size_t close = open == std::string::npos ? open : head.find('>', open);
    if (close == std::string::npos)
        return {};
    const std::string tag = head.substr(open, close - open);
    Vec2 size{SvgLength(tag, "width"), SvgLength(tag, "height")};
    if (size.x > 0 && size.y > 0)
        return size;
    std::smatch match;
    const std::regex viewBox(
        "viewBox\\s*=\\s*[\"']\\s*[-0-9.]+[ ,]+[-0-9.]+[ ,]+([0-9.]+)[ ,]+([0-9.]+)");
    if (std::regex_search(tag, match, viewBox)) {
        size = {std::strtof(match[1].str().c_str(), nullptr),
                std::strtof(match[2].str().c_str(), nullptr)};
    }
    return size;
}

}  // namespace

Result<std::unique_ptr<Sprite>> Sprite::LoadAsset(Resources& resources, std::string_view path) {
    auto sprite = resources.Locate<Sprite>(path, {".svg", ".png"});
    if (sprite)
        sprite.Value()->nativeSize = ReadNativeSize(sprite.Value()->file);
    return sprite;
}

}  // namespace platform
