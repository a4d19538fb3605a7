#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Ref.h"

namespace platform {

class Canvas;
class Engine;
class GameObject;
class Graphic;

// The raycast targets the finger can reach, kept per canvas layer in drawing order while graphics
// are enabled, disabled, moved and made targets or not, so a press reads the layers' lists instead
// of walking the scene. A change to the canvases themselves (one enabled, disabled, moved, or
// switched to sort on its own) is rare and reshapes the layers: it drops the lists, and the next
// query rebuilds them in one walk.
class HitTargets {
public:
    struct Hit {
        Graphic* graphic = nullptr;
        bool interactable = false;  // every canvas group above lets the finger act
    };

    static HitTargets& Of(Engine& engine);
    explicit HitTargets(Engine& engine);

    void Add(Graphic& graphic);
    void Remove(Graphic& graphic);
    void Move(Graphic& graphic);
    void CanvasesChanged();

    // The topmost raycast target under the screen point, as the drawing stacks them: canvases by
    // sorting order, ties in scene order, then scene order within a canvas. Lays the root
    // canvases out over the screen first, as drawing does.
    Hit At(Vec2 screen);

private:
    struct Layer {
        Ref<Canvas> canvas;
        bool root = false;
        // Drawing order. Plain pointers: a graphic leaves its list when it stops being enabled,
        // which it does before it is destroyed.
        std::vector<Graphic*> graphics;
    };
    struct CanvasState {
        Ref<Canvas> canvas;
        bool overrideSorting = false;
    };

    bool LayersChanged() const;
    void Rebuild();
    void Walk(GameObject& object, size_t layer, bool underCanvas);
    Canvas* LayerOf(const GameObject& object);
    Layer* FindLayer(const Canvas* canvas);
    // Whether a point is inside the graphic's clip and whether its groups let it catch the finger.
    bool Reaches(const Graphic& graphic, Vec2 screen, bool& interactable);
    void FillChain(const GameObject& object);

    Engine& _engine;
    bool _stale = true;
    std::vector<Layer> _layers;  // scene order
    std::vector<CanvasState> _canvases;
    std::vector<size_t> _order;
    std::vector<const GameObject*> _chain;  // root first; kept to spare allocations
};

}  // namespace platform
