#pragma once

#include "platform/base/Math.h"

namespace platform {

class GameObject;
class RectTransform;

// A 2D affine map: the plane the app draws on, with 3D rotations projected onto it, so an Euler
// angle of 180 about x flips a picture the way the gun pictures expect.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1;  // columns (a, b) and (c, d)
    float tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const;
    Affine2D Inverse() const;
};

// Position, rotation (Euler degrees, applied z, then x, then y) and scale of a scene object
// relative to its parent.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    virtual ~Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return _owner; }
    Transform* Parent() const;
    // This transform as a rectangle, or null; cheaper than a dynamic_cast on the layout's paths.
    virtual const RectTransform* AsRect() const { return nullptr; }

    virtual Vec3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vec3 position) { _localPosition = position; }
    Vec3 LocalEulerAngles() const { return _localEulerAngles; }
    void SetLocalEulerAngles(Vec3 angles) { _localEulerAngles = angles; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale) { _localScale = scale; }

    Affine2D LocalMatrix() const;
    Affine2D WorldMatrix() const;
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    // Rotates about the world z axis, as a picture on screen turns.
    void RotateAroundWorldZ(float degrees);

protected:
    GameObject& _owner;
    Vec3 _localPosition;
    Vec3 _localEulerAngles;
    Vec3 _localScale{1, 1, 1};
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x and y are the lower-left corner

    bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
};

// The part two rectangles share; empty (zero size) where they do not meet.
Rect Intersect(const Rect& a, const Rect& b);

// The bounding box of a rectangle once mapped.
Rect MapRect(const Affine2D& map, const Rect& rect);

// The transform of a UI object: laid out against its parent's rectangle by anchors, pivot,
// anchored position and size delta, in reference-canvas pixels.
class RectTransform final : public Transform {
public:
    using Transform::Transform;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // Anchors (0,0)-(1,1), centred pivot, no offsets: the rectangle covers its parent.
    void StretchOverParent();

    const RectTransform* AsRect() const override { return this; }
    Vec3 LocalPosition() const override;
    void SetLocalPosition(Vec3 position) override;
    Vec2 Size() const;
    // The rectangle in this object's own space, around its pivot.
    Rect LocalRect() const;
    // The rectangle in world space (its bounding box, for hit tests and drawing).
    Rect WorldRect() const;

    // A root rectangle (a canvas) has no parent rectangle; its size is set directly.
    void SetRootSize(Vec2 size) { _rootSize = size; }

private:
    const RectTransform* ParentRect() const;
    bool Mirrored() const;
    // The pivot's horizontal place as the layout direction has it.
    float PivotX() const;

    Vec2 _rootSize{1080, 1920};
};

}  // namespace platform
