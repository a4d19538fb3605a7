/*
 * Flattens an SDL surface into one list of bytes, 12 of them for the format, width and height,
 * followed by the rows from top to bottom.
 */
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

// A picture's format, size and rows, to compare two pictures byte for byte.
inline std::vector<uint8_t> SurfaceBytes(const SDL_Surface& picture) {
    std::vector<uint8_t> bytes(12);
    const uint32_t head[3] = {picture.format->format, static_cast<uint32_t>(picture.w),
                              static_cast<uint32_t>(picture.h)};
    std::memcpy(bytes.data(), head, sizeof head);
    const auto* pixels = static_cast<const uint8_t*>(picture.pixels);
    // Counts four bytes to a pixel, so the picture has to be in a 32-bit format.
    const auto rowBytes = static_cast<ptrdiff_t>(picture.w) * 4;
    for (int y = 0; y < picture.h; ++y) {
        // Rows lie pitch bytes apart, which may exceed rowBytes; the padding between them is left
        // out.
        const uint8_t* row = pixels + static_cast<ptrdiff_t>(y) * picture.pitch;
        bytes.insert(bytes.end(), row, row + rowBytes);
    }
    return bytes;
}
