#pragma once

#include <cstdint>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class Renderer;
struct ScreenMapping;
struct Sprite;

// A picture in the world (the gun, its effects), drawn before every canvas. World units are 100
// reference pixels, with the origin at the centre of the screen and y up; a sprite is as large
// as its pixels unless a size is given. Higher sorting orders draw later.
class SpriteRenderer : public Component {
public:
    const Sprite* sprite = nullptr;
    Color color = kWhite;
    int32_t sortingOrder = 0;
    // In world units; zero takes the sprite's own size.
    Vec2 size;
    // A picture that spins fast may be drawn at the nearest of this many even angles of a turn
    // (Renderer::DrawSpinningSprite); none draws it at its exact angle.
    int spinSteps = 0;

    static constexpr float kPixelsPerUnit = 100;

    void Draw(Renderer& renderer, const ScreenMapping& mapping) const;
    void BindFields(FieldBinder& fields) override;
};

}  // namespace platform
