/*
 * Finds the topmost graphic under a screen point from lists kept between queries, one per canvas
 * layer and each in drawing order. Graphics enter and leave through Add and Remove, while a change
 * to the canvases drops all lists and marks them stale until the next At rebuilds them by walking
 * the scene. Sorting orders, group flags and masks are not stored but read at query time, so
 * changing them needs no notice. A graphic's listed flag must match its presence in a list, as Add
 * and Remove trust it.
 */
#include "platform/render/HitTargets.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/render/Canvas.h"
#include "platform/render/CanvasGroup.h"
#include "platform/render/CanvasScene.h"
#include "platform/render/Graphic.h"
#include "platform/render/RectMask.h"

namespace platform {

namespace {

size_t Depth(const GameObject& object) {
    size_t depth = 0;
    for (const GameObject* o = object.Parent(); o; o = o->Parent())
        ++depth;
    return depth;
}

size_t IndexAmongSiblings(const Engine& engine, const GameObject& object) {
    if (object.Parent())
        return object.SiblingIndex();
    // A root has no parent to number it, so its place is looked up among the engine's roots.
    for (size_t i = 0; i < engine.RootCount(); ++i) {
        if (&engine.Root(i) == &object)
            return i;
    }
    return 0;
}

size_t ComponentIndex(const Component& component) {
    const GameObject& object = component.GetGameObject();
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        if (&object.ComponentAt(i) == &component)
            return i;
    }
    return 0;
}

// Whether the scene's walk (parents before children, siblings and components in order) meets a
// before b.
bool DrawsBefore(const Engine& engine, const Graphic& a, const Graphic& b) {
    const GameObject* x = &a.GetGameObject();
    const GameObject* y = &b.GetGameObject();
    if (x == y)
        return ComponentIndex(a) < ComponentIndex(b);
    // Lifts the deeper object to the other's level. With a in R/A/B and b in R/C, a climbs from B
    // to A, and the siblings A and C then decide.
    size_t dx = Depth(*x), dy = Depth(*y);
    for (; dx > dy; --dx)
        x = x->Parent();
    for (; dy > dx; --dy)
        y = y->Parent();
    // The shallower object never climbed, so b's object still equals y only when b is the
    // ancestor, and then a does not come first.
    if (x == y)  // one is the other's ancestor, and an object goes before what it holds
        return &b.GetGameObject() != y;
    // Ends at siblings, or at two roots, whose parents are both null and so compare equal.
    while (x->Parent() != y->Parent()) {
        x = x->Parent();
        y = y->Parent();
    }
    return IndexAmongSiblings(engine, *x) < IndexAmongSiblings(engine, *y);
}

}  // namespace

// The first call for an engine creates the lists and hands them to its backends; later calls find
// the same ones.
HitTargets& HitTargets::Of(Engine& engine) {
    if (auto* existing = engine.GetBackends().TryResolve<HitTargets>())
        return *existing;
    return engine.GetBackends().Register<HitTargets>(std::make_unique<HitTargets>(engine));
}

HitTargets::HitTargets(Engine& engine) : _engine(engine) {}

void HitTargets::Add(Graphic& graphic) {
    // While the lists are stale nothing is added, because the coming rebuild collects the graphics
    // itself.
    if (_stale || graphic._hitListed || !graphic._raycastTarget)
        return;
    Canvas* canvas = LayerOf(graphic.GetGameObject());
    if (!canvas)
        return;  // drawn by no canvas, so out of the finger's reach
    // LayerOf reads overrideSorting as it is now, so a nested canvas switched on since the last
    // rebuild can be found here without a layer.
    Layer* layer = FindLayer(canvas);
    if (!layer) {
        CanvasesChanged();  // a canvas the lists do not know yet
        return;
    }
    auto& list = layer->graphics;
    // The binary search needs the list to be in drawing order already, and inserting at this
    // position keeps it so.
    const auto at = std::upper_bound(list.begin(), list.end(), &graphic,
                                     [this](const Graphic* g, const Graphic* listed) {
                                         return DrawsBefore(_engine, *g, *listed);
                                     });
    list.insert(at, &graphic);
    graphic._hitListed = true;
}

void HitTargets::Remove(Graphic& graphic) {
    if (!graphic._hitListed)
        return;
    graphic._hitListed = false;
    // Every layer is searched, because after a reparenting the graphic's current canvas need not
    // be the one it was listed under.
    for (Layer& layer : _layers) {
        auto& list = layer.graphics;
        if (const auto it = std::find(list.rbegin(), list.rend(), &graphic); it != list.rend()) {
            // Turns the reverse iterator into a forward one to the same element: for B in A, B, C,
            // base() alone would point at C.
            list.erase(std::next(it).base());
            return;
        }
    }
}

void HitTargets::Move(Graphic& graphic) {
    // Removal comes first, since Add ignores a graphic still marked as listed.
    Remove(graphic);
    Add(graphic);
}

void HitTargets::CanvasesChanged() {
    if (_stale)
        return;
    _stale = true;
    // The flags are cleared while the lists still name the graphics; otherwise the rebuilt lists
    // would refuse a later Add or miss a Remove.
    for (Layer& layer : _layers) {
        for (Graphic* graphic : layer.graphics)
            graphic->_hitListed = false;
    }
    _layers.clear();
    _canvases.clear();
}

bool HitTargets::LayersChanged() const {
    return std::any_of(_canvases.begin(), _canvases.end(), [](const CanvasState& state) {
        const Canvas* canvas = state.canvas.Get();
        // Setting overrideSorting is a plain field write that notifies nobody, so it is compared
        // with the value noted at the last rebuild. A null handle means the canvas was destroyed.
        return !canvas || canvas->overrideSorting != state.overrideSorting;
    });
}

void HitTargets::Rebuild() {
    CanvasesChanged();
    for (size_t i = 0; i < _engine.RootCount(); ++i)
        Walk(_engine.Root(i), SIZE_MAX, false);
    _stale = false;
}

// The drawing's walk: the first canvas down a branch starts a layer, and a canvas below it starts
// one of its own only when it overrides the sorting.
void HitTargets::Walk(GameObject& object, size_t layer, bool underCanvas) {
    if (!object.ActiveSelf())
        return;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        auto* canvas = dynamic_cast<Canvas*>(&c);
        if (!canvas || !c.IsEnabled())
            continue;
        // Canvases that start no layer are noted too, so that LayersChanged sees it when one
        // begins to override.
        _canvases.push_back({canvas, canvas->overrideSorting});
        if (!underCanvas || canvas->overrideSorting) {
            layer = _layers.size();
            _layers.push_back({canvas, !underCanvas, {}});
        }
        underCanvas = true;
    }
    // Runs after all canvases of the object are known, so a graphic listed before its canvas still
    // lands in that layer. The walk already goes in drawing order, so appending needs no sort.
    if (underCanvas) {
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            Component& c = object.ComponentAt(i);
            if (auto* graphic = dynamic_cast<Graphic*>(&c);
                graphic && graphic->_enabledForHits && graphic->_raycastTarget) {
                _layers[layer].graphics.emplace_back(graphic);
                graphic->_hitListed = true;
            }
        }
    }
    for (size_t i = 0; i < object.ChildCount(); ++i)
        Walk(object.Child(i), layer, underCanvas);
}

void HitTargets::FillChain(const GameObject& object) {
    // The chain runs from the root down to the object, in a buffer shared by LayerOf and Reaches;
    // each call overwrites the last one's contents.
    _chain.clear();
    for (const GameObject* o = &object; o; o = o->Parent())
        _chain.push_back(o);
    std::reverse(_chain.begin(), _chain.end());
}

// The known canvases are every enabled one, in scene order (a change to them makes the lists
// stale first), so matching their objects against the chain spares a type test per component.
Canvas* HitTargets::LayerOf(const GameObject& object) {
    FillChain(object);
    Canvas* layer = nullptr;
    for (const GameObject* o : _chain) {
        for (const CanvasState& state : _canvases) {
            Canvas* canvas = state.canvas.Get();
            // The first canvas from the top takes the layer and only an overriding one below
            // replaces it. Under root R and a plain nested canvas the answer stays R.
            if (canvas && &canvas->GetGameObject() == o && (!layer || canvas->overrideSorting))
                layer = canvas;
        }
    }
    return layer;
}

HitTargets::Layer* HitTargets::FindLayer(const Canvas* canvas) {
    for (Layer& layer : _layers) {
        if (layer.canvas.Get() == canvas)
            return &layer;
    }
    return nullptr;
}

bool HitTargets::Reaches(const Graphic& graphic, Vec2 screen, bool& interactable) {
    const Affine2D canvasToScreen =
        ScreenMapping::For(_engine.ScreenWidth(), _engine.ScreenHeight()).CanvasToScreen();
    FillChain(graphic.GetGameObject());
    // Group interactability is only reported through the parameter; it does not stop the hit,
    // whereas blocksRaycasts and the masks do.
    interactable = true;
    bool blocksRaycasts = true;
    bool underCanvas = false;
    bool clipped = false;
    Rect clip;
    for (const GameObject* o : _chain) {
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            Component& c = o->ComponentAt(i);
            if (!c.IsEnabled())
                continue;
            if (dynamic_cast<Canvas*>(&c)) {
                underCanvas = true;
            } else if (auto* group = dynamic_cast<CanvasGroup*>(&c)) {
                interactable = interactable && group->interactable;
                // One group that lets raycasts through makes the whole subtree below it
                // unreachable, whatever the groups further down say.
                blocksRaycasts = blocksRaycasts && group->blocksRaycasts;
            } else if (auto* mask = dynamic_cast<RectMask*>(&c); mask && underCanvas) {
                const Rect rect = mask->ScreenRect(canvasToScreen);
                // Successive masks intersect, and the flag tells no mask at all from an empty
                // clip, which contains no hit.
                clip = clipped ? Intersect(rect, clip) : rect;
                clipped = true;
            }
        }
    }
    return blocksRaycasts && (!clipped || clip.Contains(screen));
}

HitTargets::Hit HitTargets::At(Vec2 screen) {
    if (_stale || LayersChanged())
        Rebuild();
    const ScreenMapping mapping = ScreenMapping::For(_engine.ScreenWidth(), _engine.ScreenHeight());
    // Every layer's canvas is alive here: a destroyed one made the lists rebuild.
    for (const Layer& layer : _layers) {
        // The root size follows the current screen before any world matrix is read, so hits match
        // the layout even if the screen changed since the last query.
        if (layer.root) {
            if (RectTransform* rect = layer.canvas->GetGameObject().GetRectTransform())
                rect->SetRootSize(mapping.canvasSize);
        }
    }
    // Stable by sorting order, from the scene order the layers are kept in; the list is short.
    _order.resize(_layers.size());
    for (size_t i = 0; i < _order.size(); ++i) {
        size_t j = i;
        const int32_t order = _layers[i].canvas->sortingOrder;
        for (; j > 0; --j) {
            // Stopping at equal orders keeps ties in scene order. Sorting orders 3, 1, 3 give the
            // indices 1, 0, 2, so the third layer is searched first.
            if (_layers[_order[j - 1]].canvas->sortingOrder <= order)
                break;
            _order[j] = _order[j - 1];
        }
        _order[j] = i;
    }
    const Vec2 point = mapping.ScreenToCanvas(screen);
    for (size_t l = _order.size(); l-- > 0;) {
        const auto& list = _layers[_order[l]].graphics;
        for (size_t i = list.size(); i-- > 0;) {
            Graphic* graphic = list[i];
            const Affine2D inverse = graphic->GetTransform().WorldMatrix().Inverse();
            // The rectangle test comes first, so the climb through the ancestors in Reaches is
            // made only for graphics under the point.
            if (!graphic->DrawRect().Contains(inverse.Apply(point)))
                continue;
            bool interactable = false;
            // A graphic that is masked or lets raycasts through does not end the search; the next
            // one beneath gets its turn.
            if (Reaches(*graphic, screen, interactable))
                return {graphic, interactable};
        }
    }
    return {};
}

}  // namespace platform
