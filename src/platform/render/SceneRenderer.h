#pragma once

#include "platform/engine/Engine.h"
#include "platform/render/CanvasScene.h"

namespace platform {

class Renderer;

enum class FrameDrawing {
    // Every frame of the engine is drawn (a window).
    EveryFrame,
    // Only DrawFrame draws (a headless run draws the frames it takes pictures of).
    OnDemand,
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

    Renderer& GetRenderer() const { return _renderer; }
    const CanvasScene& Scene() const { return _scene; }

private:
    Engine& _engine;
    Renderer& _renderer;
    const FrameDrawing _drawing;
    CanvasScene _scene;
};

}  // namespace platform
