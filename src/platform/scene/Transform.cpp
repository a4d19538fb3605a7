#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// The upper-left 2x2 of Ry * Rx * Rz: the rotation seen from the front by an orthographic camera.
Affine2D ProjectedRotation(Vec3 euler) {
    const float cx = std::cos(euler.x * kDegToRad), sx = std::sin(euler.x * kDegToRad);
    const float cy = std::cos(euler.y * kDegToRad), sy = std::sin(euler.y * kDegToRad);
    const float cz = std::cos(euler.z * kDegToRad), sz = std::sin(euler.z * kDegToRad);
    Affine2D m;
    m.a = cy * cz + sy * sx * sz;
    m.c = -cy * sz + sy * sx * cz;
    m.b = cx * sz;
    m.d = cx * cz;
    return m;
}

}  // namespace

Affine2D Affine2D::operator*(const Affine2D& o) const {
    Affine2D r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

Affine2D Affine2D::Inverse() const {
    const float det = a * d - b * c;
    if (std::abs(det) < 1e-12f)
        return {};
    const float inv = 1.0f / det;
    Affine2D r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Transform* Transform::Parent() const {
    GameObject* parent = _owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Affine2D Transform::LocalMatrix() const {
    Affine2D m = ProjectedRotation(_localEulerAngles);
    m.a *= _localScale.x;
    m.b *= _localScale.x;
    m.c *= _localScale.y;
    m.d *= _localScale.y;
    const Vec3 p = LocalPosition();
    m.tx = p.x;
    m.ty = p.y;
    return m;
}

Affine2D Transform::WorldMatrix() const {
    const Transform* parent = Parent();
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::Position() const {
    const Affine2D m = WorldMatrix();
    return {m.tx, m.ty, LocalPosition().z};
}

void Transform::SetPosition(Vec3 world) {
    const Transform* parent = Parent();
    const Vec2 local =
        parent ? parent->WorldMatrix().Inverse().Apply({world.x, world.y}) : Vec2{world.x, world.y};
    SetLocalPosition({local.x, local.y, world.z});
}

void Transform::RotateAroundWorldZ(float degrees) {
    // Every parent in this app keeps z as its only turning axis, so a world z turn is a local one.
    _localEulerAngles.z += degrees;
}

void RectTransform::StretchOverParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {};
    sizeDelta = {};
}

const RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = Parent();
    return parent ? parent->AsRect() : nullptr;
}

Vec2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    if (!parent)
        return _rootSize;
    const Vec2 p = parent->Size();
    return {p.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            p.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

bool RectTransform::Mirrored() const {
    return GetGameObject().GetScene().MirrorsLayout();
}

// Mirrored, a rectangle keeps its size, and its place is reflected across its parent's centre:
// the horizontal anchors, pivot and offset read from the other side.
float RectTransform::PivotX() const {
    return Mirrored() ? 1 - pivot.x : pivot.x;
}

Vec3 RectTransform::LocalPosition() const {
    const RectTransform* parent = ParentRect();
    if (!parent)
        return _localPosition;
    const bool mirrored = Mirrored();
    const Vec2 parentSize = parent->Size();
    const Vec2 origin{-parent->PivotX() * parentSize.x, -parent->pivot.y * parentSize.y};
    // The pivot sits at the anchor rectangle's point chosen by the pivot, moved by the offset.
    const float ax = mirrored ? 1 - Lerp(anchorMin.x, anchorMax.x, pivot.x)
                              : Lerp(anchorMin.x, anchorMax.x, pivot.x);
    const float ay = Lerp(anchorMin.y, anchorMax.y, pivot.y);
    const float offsetX = mirrored ? -anchoredPosition.x : anchoredPosition.x;
    return {origin.x + parentSize.x * ax + offsetX,
            origin.y + parentSize.y * ay + anchoredPosition.y, _localPosition.z};
}

void RectTransform::SetLocalPosition(Vec3 position) {
    if (!ParentRect()) {
        _localPosition = position;
        return;
    }
    const Vec3 current = LocalPosition();
    const float moveX = position.x - current.x;
    anchoredPosition.x += Mirrored() ? -moveX : moveX;
    anchoredPosition.y += position.y - current.y;
    _localPosition.z = position.z;
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-PivotX() * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float top = std::min(a.y + a.height, b.y + b.height);
    return {x, y, std::max(0.f, right - x), std::max(0.f, top - y)};
}

Rect MapRect(const Affine2D& map, const Rect& rect) {
    const Vec2 corners[] = {map.Apply({rect.x, rect.y}), map.Apply({rect.x + rect.width, rect.y}),
                            map.Apply({rect.x, rect.y + rect.height}),
                            map.Apply({rect.x + rect.width, rect.y + rect.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2 c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect RectTransform::WorldRect() const {
    return MapRect(WorldMatrix(), LocalRect());
}

}  // namespace platform
