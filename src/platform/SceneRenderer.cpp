/*
 * Draws one frame: it collects the scene, then draws the world sprites first and the canvas
 * elements over them, between BeginFrame and EndFrame. With FrameDrawing::EveryFrame the object
 * adds itself to the engine's frame systems and Render leads to DrawFrame; in the other case
 * DrawFrame has to be called directly.
 */
#include "platform/SceneRenderer.h"

#include "platform/Graphic.h"
#include "platform/Renderer.h"
#include "platform/SpriteRenderer.h"

namespace platform {

SceneRenderer::SceneRenderer(Engine& engine, Renderer& renderer, FrameDrawing drawing)
    : _engine(engine), _renderer(renderer), _drawing(drawing) {
    if (_drawing == FrameDrawing::EveryFrame)
        _engine.AddFrameSystem(*this);
}

SceneRenderer::~SceneRenderer() {
    if (_drawing == FrameDrawing::EveryFrame)
        _engine.RemoveFrameSystem(*this);
}

void SceneRenderer::Render(Engine&) {
    DrawFrame();
}

void SceneRenderer::DrawFrame() {
    _scene.Collect(_engine);
    _renderer.BeginFrame(clearColor);
    const ScreenMapping& mapping = _scene.Mapping();
    for (const SpriteRenderer* sprite : _scene.WorldSprites())
        sprite->Draw(_renderer, mapping);
    const Affine2D canvasToScreen = mapping.CanvasToScreen();
    int32_t clip = -1;
    for (const CanvasScene::Element& e : _scene.Elements()) {
        if (e.alpha <= 0)
            continue;
        // The clip is set only when it changes: elements with clips -1, 2, 2, 0 cost two calls,
        // and the reset after the loop a third.
        if (e.clip != clip) {
            clip = e.clip;
            _renderer.SetClipRect(
                clip < 0 ? std::nullopt : std::optional(_scene.Clips()[static_cast<size_t>(clip)]));
        }
        e.graphic->Draw(_renderer, canvasToScreen, e.alpha);
    }
    if (clip >= 0)
        _renderer.SetClipRect(std::nullopt);
    _renderer.EndFrame();
}

}  // namespace platform
