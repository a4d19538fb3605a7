#include "platform/sdl/SdlCacheKeys.h"

#include <SDL.h>

#include <array>
#include <charconv>

#include "platform/assets/Sprite.h"

namespace platform {

namespace {

char DirectionLetter(TextDirection direction) {
    return direction == TextDirection::RightToLeft ? 'r' : 'l';
}

void AppendNumber(std::string& key, int value) {
    std::array<char, 12> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    key.append(digits.data(), end);
}

}  // namespace

bool IsSvg(const Sprite& sprite) {
    return std::string_view(sprite.file.native()).ends_with(".svg");
}

void SpriteKey(std::string& key, const Sprite& sprite, int width, int height) {
    key.assign(sprite.file.native());
    if (IsSvg(sprite)) {
        key += '@';
        AppendNumber(key, width);
        key += 'x';
        AppendNumber(key, height);
    }
}

void TextKey(std::string& key, std::string_view utf8, const TextStyle& style, int pixels,
             int wrapWidth) {
    key.assign(style.font);
    key += '@';
    AppendNumber(key, pixels);
    key += '/';
    AppendNumber(key, wrapWidth);
    key += '/';
    AppendNumber(key, static_cast<int>(style.alignment) % 3);
    key += DirectionLetter(style.direction);
    key += '|';
    key += utf8;
}

void FontKey(std::string& key, std::string_view path, int pixels, TextDirection direction) {
    key.assign(path);
    key += '@';
    AppendNumber(key, pixels);
    key += DirectionLetter(direction);
}

void BakedKey(std::string& key, std::string_view picture, const SDL_Color& c, int flip) {
    static constexpr char kDigits[] = "0123456789abcdef";
    key.assign(picture);
    key += '#';
    for (const Uint8 v : {c.r, c.g, c.b, c.a}) {
        key += kDigits[v >> 4];
        key += kDigits[v & 15];
    }
    key += static_cast<char>('0' + flip);
}

void TurnedKey(std::string& key, std::string_view picture, int step, int steps) {
    key.assign(picture);
    key += '%';
    AppendNumber(key, step);
    key += '/';
    AppendNumber(key, steps);
}

}  // namespace platform
