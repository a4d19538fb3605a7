/*
 * Draws the texture through the canvas and world transforms, skipping the call while there is no
 * texture or no pixels.
 */
#include "platform/render/RawImage.h"

#include "platform/assets/Texture.h"
#include "platform/render/Renderer.h"

namespace platform {

void RawImage::Draw(Renderer& renderer, const Affine2D& canvasToScreen, float alpha) {
    const Affine2D toScreen = canvasToScreen * GetTransform().WorldMatrix();
    if (texture && texture->Pixels())
        renderer.DrawTexture(*texture, toScreen, DrawRect(), Tinted(alpha));
}

}  // namespace platform
