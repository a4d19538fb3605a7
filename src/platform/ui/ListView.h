#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/RectMask.h"
#include "platform/scene/Ref.h"
#include "platform/ui/ListViewCell.h"
#include "platform/ui/ListViewDelegate.h"
#include "platform/ui/UIDragHandler.h"

namespace platform {

class GameObject;
struct Prefab;

// A vertical list of rows that a delegate describes. The list's object is the viewport: it
// clips its content, which is as tall as all rows together and moves up as the list scrolls.
// Only the rows inside the viewport, plus one above and one below, are bound to cells; a row
// that scrolls out gives its cell back for reuse, so a list of any length holds a handful of
// cells. The finger drags it (a glide with decaying speed follows the release, stopped at
// either end) and the mouse wheel scrolls it. The viewport needs a raycast target (an image,
// transparent if need be) to be dragged where no row covers it.
class ListView : public RectMask, public UIDragHandler {
public:
    // Rows [first, last], empty when last < first.
    struct RowRange {
        int32_t first = 0;
        int32_t last = -1;
        bool operator==(const RowRange&) const = default;
    };

    // Reference pixels the finger moves before a touch becomes a drag.
    float dragThreshold = 20;
    // The share of its speed a glide keeps after one second.
    float decelerationRate = 0.135f;
    // Reference pixels a wheel notch scrolls.
    float wheelStep = 120;

    void SetDelegate(ListViewDelegate* listDelegate);
    // Asks the delegate for every row again and scrolls to a fraction of the scrollable height
    // (0 the top, 1 the bottom); every visible row is bound anew, and a glide stops.
    void ReloadData(float scrollPosition = 0);
    // A cell made from the template: one given back earlier when there is one, else a new one
    // in the content. Null (and logged) when the template cannot be built or has no cell.
    ListViewCell* GetCellView(const Prefab& cellTemplate);
    template <class T>
    T* GetCellView(const Prefab& cellTemplate) {
        return dynamic_cast<T*>(GetCellView(cellTemplate));
    }

    // Reference pixels the content is scrolled up from the top.
    float ScrollPosition() const { return _scroll; }
    void SetScrollPosition(float pixels);
    float ScrollableHeight() const;
    float ContentHeight() const { return _rowTops.empty() ? 0 : _rowTops.back(); }
    // Reference pixels a second, positive when the content moves up.
    float Velocity() const { return _velocity; }
    bool IsDragging() const { return _dragging; }
    int32_t NumberOfCells() const { return static_cast<int32_t>(_rowTops.size()) - 1; }
    RowRange BoundRows() const { return _boundRange; }
    // The cell bound to the row, or null.
    ListViewCell* CellAt(int32_t dataIndex) const;
    // Cells the list has made, bound or waiting for reuse.
    size_t CellCount() const { return _bound.size() + _recycled.size(); }
    GameObject* Content() const { return _content.Get(); }

    // The rows that overlap [scroll, scroll + viewportHeight), widened by margin rows on
    // either side. rowTops holds each row's top and then the content's bottom.
    static RowRange VisibleRows(std::span<const float> rowTops, float scroll, float viewportHeight,
                                int32_t margin);

    void BeginTouch(Vec2 canvas) override;
    bool MoveTouch(Vec2 canvas) override;
    void EndTouch(Vec2 canvas) override;
    void ScrollWheel(float notches) override;

    void BindFields(FieldBinder& fields) override;

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnUpdate(float deltaSeconds) override;
    // A drag measures the finger's speed frame by frame and a glide moves every frame; a still
    // list needs a frame only once its viewport's height differs from the one it was laid out
    // for, which can only change within a frame (or the resize event that brings one).
    bool NeedsNextFrame() const override;

private:
    struct Bound {
        int32_t row = 0;
        Ref<ListViewCell> cell;
    };

    ListViewDelegate* Delegate() const;
    float ViewportHeight() const;
    float LocalY(Vec2 canvas) const;
    // Moves the content; true when the position had to be clamped to an end.
    bool ApplyScroll(float pixels);
    void RecycleAll();
    void Recycle(ListViewCell& cell);
    void BindVisibleRows();
    void Place(ListViewCell& cell, int32_t row);

    ListViewDelegate* _delegate = nullptr;
    // Set when the delegate is a scene object, so a destroyed one is never called.
    Ref<Object> _delegateObject;
    bool _delegateIsObject = false;
    Ref<GameObject> _content;
    std::vector<float> _rowTops{0.f};
    std::vector<Bound> _bound;
    std::vector<Ref<ListViewCell>> _recycled;
    RowRange _boundRange;
    float _viewportHeight = 0;
    float _scroll = 0;
    float _scrollAtLastFrame = 0;
    float _velocity = 0;
    bool _touching = false;
    bool _dragging = false;
    float _touchStartY = 0;
    float _dragStartScroll = 0;
};

}  // namespace platform
