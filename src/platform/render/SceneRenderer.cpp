/*
 * Draws one frame of the scene: canvas layers with negative sorting order, then the world sprites,
 * then the remaining layers. DrawFrame collects the scene first and sends everything to _target,
 * which is either the real renderer or a recorder in front of it that drops unchanged frames.
 * Unless drawing is on demand, the object registers with the engine, which then drives it through
 * Render.
 */
#include "platform/render/SceneRenderer.h"

#include "platform/render/Canvas.h"
#include "platform/render/Graphic.h"
#include "platform/render/RecordingRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

SceneRenderer::SceneRenderer(Engine& engine, Renderer& renderer, FrameDrawing drawing)
    : _engine(engine),
      _renderer(renderer),
      _drawing(drawing),
      _recording(drawing == FrameDrawing::WhenChanged
                     ? std::make_unique<RecordingRenderer>(renderer)
                     : nullptr),
      _target(_recording ? *_recording : renderer) {
    if (_drawing != FrameDrawing::OnDemand)
        _engine.AddFrameSystem(*this);
}

SceneRenderer::~SceneRenderer() {
    if (_drawing != FrameDrawing::OnDemand)
        _engine.RemoveFrameSystem(*this);
}

void SceneRenderer::Invalidate() {
    if (_recording)
        _recording->Invalidate();
}

uint64_t SceneRenderer::DrawnFrames() const {
    return _recording ? _recording->DrawnFrames() : _frames;
}

uint64_t SceneRenderer::SkippedFrames() const {
    return _recording ? _recording->SkippedFrames() : 0;
}

FrameDue SceneRenderer::NextFrameDue() const {
    // A recorder starts out invalid, so the first frame is due at once; after that only Invalidate
    // brings this back.
    return _recording && _recording->IsInvalid() ? FrameDue::AtOnce() : FrameDue::WhenWoken();
}

void SceneRenderer::Render(Engine&) {
    DrawFrame();
}

void SceneRenderer::DrawFrame() {
    _scene.Collect(_engine);
    _target.BeginFrame(clearColor);
    const ScreenMapping& mapping = _scene.Mapping();
    const Affine2D canvasToScreen = mapping.CanvasToScreen();
    // Layers of a negative sorting order lie behind the world (a backdrop, the camera picture
    // behind the gun); the layers come sorted, so they are the first ones.
    const std::vector<CanvasScene::Element>& elements = _scene.Elements();
    // Stays 0 without negative layers. With layers of order -1 and 0 holding 3 and 5 elements, it
    // ends at 3, and the elements from 3 on are drawn over the world.
    size_t behindWorld = 0;
    for (const CanvasScene::Layer& layer : _scene.Layers()) {
        if (layer.canvas->sortingOrder >= 0)
            break;
        behindWorld = layer.first + layer.count;
    }
    // Elements under a mask carry the index of their clip rectangle; the renderer's clip only
    // changes where it has to.
    int32_t clip = -1;
    const auto drawElements = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            const CanvasScene::Element& e = elements[i];
            // Skipped before the clip is looked at, so an invisible element causes no clip change.
            if (e.alpha <= 0)
                continue;
            if (e.clip != clip) {
                clip = e.clip;
                _target.SetClipRect(clip < 0
                                        ? std::nullopt
                                        : std::optional(_scene.Clips()[static_cast<size_t>(clip)]));
            }
            e.graphic->Draw(_target, canvasToScreen, e.alpha);
        }
        // Lifts a clip left by the last element, or it would also cut the world sprites; resetting
        // the index keeps it in step with the renderer for the next call.
        if (clip >= 0) {
            clip = -1;
            _target.SetClipRect(std::nullopt);
        }
    };
    drawElements(0, behindWorld);
    for (const SpriteRenderer* sprite : _scene.WorldSprites())
        sprite->Draw(_target, mapping);
    drawElements(behindWorld, elements.size());
    _target.EndFrame();
    ++_frames;
}

}  // namespace platform
