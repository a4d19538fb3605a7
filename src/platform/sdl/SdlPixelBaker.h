#pragma once

#include <cstdint>
#include <optional>

#include "platform/scene/Transform.h"
#include "platform/sdlhandles/SdlHandles.h"

struct SDL_Color;
struct SDL_PixelFormat;
struct SDL_Rect;

namespace platform {

// Pixel work done by hand where SDL's software renderer would go through a slow generic path:
// pictures baked once in their tint, flip and quarter turn, and fills and turned pictures
// written straight into a surface, rounded as SDL's own blitters round.

// The orientation of a baked variant past its flips (SDL_FLIP_HORIZONTAL, SDL_FLIP_VERTICAL):
// turned a quarter, with the picture's x running up the screen and its y running left when the
// flags below say so.
constexpr int kQuarterTurn = 4;
constexpr int kTurnedXUp = 1;
constexpr int kTurnedYLeft = 2;

// 32-bit pixels with 8-bit channels and alpha, which the baking and the direct fill work on.
bool PlainRgba(const SDL_PixelFormat* format);

// The column of a wholly see-through pixel in the picture's top row, if it has one there.
std::optional<int> SeeThroughColumn(const SDL_Surface& picture);

// The picture in the format, modulated by the tint and flipped or turned as the orientation
// says; `opaque` tells whether no pixel of it is see-through. Null when it cannot be made.
OwnedSurface BakedPicture(const SDL_Surface& source, uint32_t format, const SDL_Color& tint,
                          int orientation, bool& opaque);

// The picture turned clockwise on the screen by the angle, in a surface of its format just large
// enough for it, see-through around it: each pixel whose centre falls in the turned picture
// takes the nearest picture pixel as it is. Null when it cannot be made.
OwnedSurface TurnedPicture(const SDL_Surface& source, float radians);

// Fills the pixels, which lie inside the target, with the colour blended over them.
void FillPixels(SDL_Surface& target, const SDL_Rect& pixels, const SDL_Color& color);

// Draws the picture, laid on the rectangle by the transform at any angle, into the pixels of the
// target it covers (which lie inside the target): each whose centre falls in the picture takes
// the nearest picture pixel, tinted and blended. The picture has the target's format.
void BlendPicture(SDL_Surface& target, const SDL_Rect& pixels, const SDL_Surface& picture,
                  const Affine2D& toScreen, const Rect& rect, const SDL_Color& tint);

}  // namespace platform
