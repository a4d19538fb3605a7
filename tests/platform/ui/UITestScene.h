#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/ui/PointerDispatcher.h"

namespace platform {

// A UI scene on a 1080 x 1920 screen, so canvas and screen pixels are the same size: a canvas
// point (x, y) is the screen point (540 + x, 960 - y).
class UITestScene {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit UITestScene(std::filesystem::path assets = "assets")
        : engine({.screenWidth = 1080, .screenHeight = 1920, .assetsRoot = std::move(assets)}) {}

    GameObject& MakeCanvas(const std::string& name, int32_t order, GameObject* parent = nullptr) {
        GameObject& object = engine.CreateObject(name, parent, TransformKind::Rect);
        if (parent)
            object.GetRectTransform()->StretchOverParent();
        object.AddComponent<Canvas>().sortingOrder = order;
        return object;
    }

    // A box centred at a canvas point, with a raycast-target image on it.
    GameObject& MakeBox(const std::string& name, GameObject& parent, Vec2 centre = {},
                        Vec2 size = {200, 100}) {
        GameObject& object = engine.CreateObject(name, &parent, TransformKind::Rect);
        RectTransform& rect = *object.GetRectTransform();
        rect.anchoredPosition = centre;
        rect.sizeDelta = size;
        object.AddComponent<Image>();
        return object;
    }

    static Vec2 Screen(Vec2 canvas) { return {540 + canvas.x, 960 - canvas.y}; }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Tick(kFrame);
    }
    void Seconds(double seconds) { Tick(static_cast<int>(std::lround(seconds / kFrame))); }

    void Down(Vec2 canvas) {
        PointerDispatcher::Of(engine).Handle(PointerPhase::Down, Screen(canvas));
    }
    void Up(Vec2 canvas) { PointerDispatcher::Of(engine).Handle(PointerPhase::Up, Screen(canvas)); }
    void Tap(Vec2 canvas) {
        Down(canvas);
        Up(canvas);
    }

    Engine engine;
};

}  // namespace platform
