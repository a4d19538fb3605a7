#pragma once

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/render/CanvasScene.h"

namespace platform {

class RecordingRenderer;
class Renderer;

enum class FrameDrawing {
    // Every frame of the engine is drawn (a window).
    EveryFrame,
    // Only DrawFrame draws (a headless run draws the frames it takes pictures of).
    OnDemand,
    // Every frame of the engine is drawn, but reaches the renderer only when it differs from the
    // last one that did (a window, whose still screens then cost no rasterising).
    WhenChanged,
};

// Draws the scene each frame: world sprites first, then the canvases by sorting order, each in
// scene order. It plugs into the engine's frame for as long as it lives.
class SceneRenderer final : public FrameSystem {
public:
    SceneRenderer(Engine& engine, Renderer& renderer,
                  FrameDrawing drawing = FrameDrawing::EveryFrame);
    ~SceneRenderer() override;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    Color clearColor{0.08f, 0.08f, 0.1f, 1};

    // One whole frame to the renderer; the engine's frame calls it.
    void DrawFrame();
    void Render(Engine& engine) override;
    // The scene changes only within frames, so the drawing needs one of its own only when the
    // window lost its picture.
    FrameDue NextFrameDue() const override;

    Renderer& GetRenderer() const { return _renderer; }
    // The next frame reaches the renderer even if unchanged (the window lost its picture).
    void Invalidate();
    // Frames that reached the renderer and, drawing when changed, frames that did not.
    uint64_t DrawnFrames() const;
    uint64_t SkippedFrames() const;
    const CanvasScene& Scene() const { return _scene; }

private:
    Engine& _engine;
    Renderer& _renderer;
    const FrameDrawing _drawing;
    const std::unique_ptr<RecordingRenderer> _recording;  // when drawing when changed
    Renderer& _target;                                    // what the frames are drawn to
    uint64_t _frames = 0;
    CanvasScene _scene;
};

}  // namespace platform
