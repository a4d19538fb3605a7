#include "platform/ui/ListView.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "platform/assets/FieldBinder.h"
#include "platform/assets/Templates.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {
// How fast the measured speed follows the finger: the time constant of its smoothing.
constexpr float kVelocitySmoothing = 0.05f;
// A glide slower than this (reference pixels a second) stops.
constexpr float kStopSpeed = 1;
}  // namespace

ListView::RowRange ListView::VisibleRows(std::span<const float> rowTops, float scroll,
                                         float viewportHeight, int32_t margin) {
    const auto rows = static_cast<int32_t>(rowTops.size()) - 1;
    if (rows <= 0 || viewportHeight <= 0)
        return {};
    const float bottom = scroll + viewportHeight;
    // The first row whose bottom lies below the viewport's top, and the last whose top lies
    // above the viewport's bottom.
    const auto firstBottom = std::upper_bound(rowTops.begin() + 1, rowTops.end(), scroll);
    const auto lastTop = std::lower_bound(rowTops.begin(), rowTops.end() - 1, bottom);
    RowRange range{static_cast<int32_t>(firstBottom - rowTops.begin()) - 1,
                   static_cast<int32_t>(lastTop - rowTops.begin()) - 1};
    if (range.first >= rows || range.last < 0 || range.last < range.first)
        return {};
    range.first = std::max(0, range.first - margin);
    range.last = std::min(rows - 1, range.last + margin);
    return range;
}

void ListView::BindFields(FieldBinder& fields) {
    fields.Bind("dragThreshold", dragThreshold);
    fields.Bind("decelerationRate", decelerationRate);
    fields.Bind("wheelStep", wheelStep);
}

void ListView::OnCreated() {
    assert(GetGameObject().GetRectTransform() && "a ListView needs a RectTransform");
    GameObject& content =
        GetEngine().CreateObject("Content", &GetGameObject(), TransformKind::Rect);
    RectTransform& rect = *content.GetRectTransform();
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    rect.sizeDelta = {0, ContentHeight()};
    rect.anchoredPosition = {0, _scroll};
    _content = &content;
    _bound.reserve(16);
    _recycled.reserve(16);
    WantUpdates(true);
}

void ListView::OnDisabled() {
    _touching = false;
    _dragging = false;
    _velocity = 0;
}

void ListView::SetDelegate(ListViewDelegate* listDelegate) {
    _delegate = listDelegate;
    auto* object = dynamic_cast<Object*>(listDelegate);
    _delegateObject = object;
    _delegateIsObject = object != nullptr;
}

ListViewDelegate* ListView::Delegate() const {
    if (_delegateIsObject && !_delegateObject)
        return nullptr;
    return _delegate;
}

float ListView::ViewportHeight() const {
    const RectTransform* rect = GetGameObject().GetRectTransform();
    return rect ? std::max(0.f, rect->Size().y) : 0;
}

float ListView::ScrollableHeight() const {
    return std::max(0.f, ContentHeight() - _viewportHeight);
}

float ListView::LocalY(Vec2 canvas) const {
    return GetTransform().WorldMatrix().Inverse().Apply(canvas).y;
}

ListViewCell* ListView::CellAt(int32_t dataIndex) const {
    for (const Bound& b : _bound) {
        if (b.row == dataIndex)
            return b.cell.Get();
    }
    return nullptr;
}

void ListView::ReloadData(float scrollPosition) {
    RecycleAll();
    ListViewDelegate* source = Delegate();
    const int32_t rows = source ? std::max(0, source->GetNumberOfCells(*this)) : 0;
    _rowTops.resize(static_cast<size_t>(rows) + 1);
    _rowTops[0] = 0;
    for (int32_t i = 0; i < rows; ++i) {
        float size = source->GetCellViewSize(*this, i);
        if (!(size >= 0) || !std::isfinite(size)) {
            EngineLog::Error("ListView " + GetGameObject().Name() + ": row " + std::to_string(i) +
                             " has size " + std::to_string(size) + "; it takes no room");
            size = 0;
        }
        _rowTops[static_cast<size_t>(i) + 1] = _rowTops[static_cast<size_t>(i)] + size;
    }
    if (GameObject* content = _content.Get())
        content->GetRectTransform()->sizeDelta.y = ContentHeight();
    _viewportHeight = ViewportHeight();
    _velocity = 0;
    ApplyScroll(std::clamp(scrollPosition, 0.f, 1.f) * ScrollableHeight());
    _scrollAtLastFrame = _scroll;
    // A finger still on the list carries on from the new position without a jump.
    _dragStartScroll = _scroll;
    _boundRange = {};
    BindVisibleRows();
}

void ListView::SetScrollPosition(float pixels) {
    _velocity = 0;
    ApplyScroll(pixels);
    _scrollAtLastFrame = _scroll;
    BindVisibleRows();
}

bool ListView::ApplyScroll(float pixels) {
    const float clamped = std::clamp(pixels, 0.f, ScrollableHeight());
    _scroll = clamped;
    if (GameObject* content = _content.Get())
        content->GetRectTransform()->anchoredPosition = {0, _scroll};
    return clamped != pixels;
}

ListViewCell* ListView::GetCellView(const Prefab& cellTemplate) {
    for (size_t i = _recycled.size(); i-- > 0;) {
        ListViewCell* cell = _recycled[i].Get();
        if (!cell || cell->GetGameObject().IsDestroyRequested()) {
            _recycled.erase(_recycled.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (cell->_template != &cellTemplate)
            continue;
        _recycled.erase(_recycled.begin() + static_cast<std::ptrdiff_t>(i));
        cell->GetGameObject().SetActive(true);
        return cell;
    }
    GameObject* content = _content.Get();
    if (!content)
        return nullptr;
    auto made = GetEngine().GetTemplates().Instantiate(cellTemplate, content);
    if (!made) {
        EngineLog::Error("ListView " + GetGameObject().Name() + ": no cell: " + made.Error());
        return nullptr;
    }
    auto* cell = made.Value()->GetComponent<ListViewCell>();
    if (!cell) {
        EngineLog::Error("ListView " + GetGameObject().Name() + ": template " + cellTemplate.path +
                         " has no ListViewCell at its root");
        GetEngine().Destroy(*made.Value());
        return nullptr;
    }
    cell->_template = &cellTemplate;
    made.Value()->SetActive(true);
    return cell;
}

void ListView::Recycle(ListViewCell& cell) {
    cell._dataIndex = -1;
    cell.GetGameObject().SetActive(false);
    _recycled.push_back(&cell);
}

void ListView::RecycleAll() {
    for (const Bound& b : _bound) {
        if (ListViewCell* cell = b.cell.Get())
            Recycle(*cell);
    }
    _bound.clear();
}

void ListView::Place(ListViewCell& cell, int32_t row) {
    RectTransform* rect = cell.GetGameObject().GetRectTransform();
    if (!rect)
        return;
    const auto index = static_cast<size_t>(row);
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, -_rowTops[index]};
    rect->sizeDelta = {0, _rowTops[index + 1] - _rowTops[index]};
}

void ListView::BindVisibleRows() {
    const RowRange wanted = VisibleRows(_rowTops, _scroll, _viewportHeight, 1);
    if (wanted == _boundRange)
        return;
    for (size_t i = _bound.size(); i-- > 0;) {
        const Bound& b = _bound[i];
        if (b.row >= wanted.first && b.row <= wanted.last && b.cell)
            continue;
        if (ListViewCell* cell = b.cell.Get())
            Recycle(*cell);
        _bound.erase(_bound.begin() + static_cast<std::ptrdiff_t>(i));
    }
    _boundRange = wanted;
    ListViewDelegate* source = Delegate();
    if (!source)
        return;
    for (int32_t row = wanted.first; row <= wanted.last; ++row) {
        if (CellAt(row))
            continue;
        ListViewCell* cell = source->GetCellView(*this, row, row);
        if (!cell) {
            EngineLog::Error("ListView " + GetGameObject().Name() +
                             ": the delegate gave no cell for row " + std::to_string(row));
            continue;
        }
        cell->_dataIndex = row;
        Place(*cell, row);
        _bound.push_back({row, cell});
    }
}

void ListView::BeginTouch(Vec2 canvas) {
    _touching = true;
    _dragging = false;
    _touchStartY = LocalY(canvas);
    // A finger that lands on a gliding list stops it, as on a phone.
    _velocity = 0;
}

bool ListView::MoveTouch(Vec2 canvas) {
    if (!_touching)
        return false;
    const float y = LocalY(canvas);
    if (!_dragging) {
        if (std::abs(y - _touchStartY) <= dragThreshold)
            return false;
        // The content follows from the point where the threshold was crossed, so it does not
        // jump by the threshold when the drag starts.
        _dragging = true;
        _touchStartY += y > _touchStartY ? dragThreshold : -dragThreshold;
        _dragStartScroll = _scroll;
    }
    ApplyScroll(_dragStartScroll + (y - _touchStartY));
    BindVisibleRows();
    return true;
}

void ListView::EndTouch(Vec2 canvas) {
    if (_dragging)
        MoveTouch(canvas);
    _touching = false;
    _dragging = false;
}

void ListView::ScrollWheel(float notches) {
    _velocity = 0;
    ApplyScroll(_scroll - notches * wheelStep);
    _scrollAtLastFrame = _scroll;
    BindVisibleRows();
}

bool ListView::NeedsNextFrame() const {
    return _dragging || _velocity != 0 || ViewportHeight() != _viewportHeight;
}

void ListView::OnUpdate(float deltaSeconds) {
    if (const float height = ViewportHeight(); height != _viewportHeight) {
        _viewportHeight = height;
        ApplyScroll(_scroll);
        BindVisibleRows();
    }
    if (deltaSeconds <= 0)
        return;
    if (_dragging) {
        const float measured = (_scroll - _scrollAtLastFrame) / deltaSeconds;
        const float follow = 1 - std::exp(-deltaSeconds / kVelocitySmoothing);
        _velocity += (measured - _velocity) * follow;
    } else if (_velocity != 0) {
        _velocity *= std::pow(decelerationRate, deltaSeconds);
        if (std::abs(_velocity) < kStopSpeed || ApplyScroll(_scroll + _velocity * deltaSeconds))
            _velocity = 0;
        BindVisibleRows();
    }
    _scrollAtLastFrame = _scroll;
}

}  // namespace platform
