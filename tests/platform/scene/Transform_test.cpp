/*
 * Checks how world positions, axis directions and rectangles follow from local values and from the
 * parent chain. The tests build small object trees in an Engine that the fixture makes anew for
 * each test, set local fields, and read the composed result back. Rectangles are measured from the
 * centre of the root with y up, so edges left of or below the centre are negative.
 */
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace platform {
namespace {

class TransformTest : public ::testing::Test {
protected:
    Engine engine;
};

TEST_F(TransformTest, AMirroredLayoutReflectsEachRectangleAcrossItsParentAndKeepsItsSize) {
    GameObject& root = engine.CreateObject("root", nullptr, TransformKind::Rect);
    root.GetRectTransform()->SetRootSize({1000, 500});
    GameObject& child = engine.CreateObject("child", &root, TransformKind::Rect);
    RectTransform& rect = *child.GetRectTransform();
    GameObject& inner = engine.CreateObject("inner", &child, TransformKind::Rect);
    RectTransform& innerRect = *inner.GetRectTransform();
    // Off centre on purpose: pinned 10 in from its parent's left edge, it spans -450 to -430 in
    // the first case and 430 to 450 once mirrored. A child that only travelled with its parent
    // would start at 330.
    innerRect.anchorMin = innerRect.anchorMax = {0, 0.5f};
    innerRect.pivot = {0, 0.5f};
    innerRect.anchoredPosition = {10, 0};
    innerRect.sizeDelta = {20, 20};
    const struct {
        const char* name = "";
        Vec2 anchorMin, anchorMax, pivot, offset, size;
    } cases[] = {
        {"a back button at the top left", {0, 1}, {0, 1}, {0, 1}, {40, -60}, {140, 140}},
        {"a gear at the top right", {1, 1}, {1, 1}, {1, 1}, {-40, -60}, {140, 140}},
        {"a grid slot left of the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {-250, 0},
         {400, 300}},
        {"a strip over the left third", {0, 0}, {0.33f, 1}, {0.2f, 0.5f}, {5, 0}, {-10, 0}},
    };
    for (const auto& c : cases) {
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.offset;
        rect.sizeDelta = c.size;
        // The flag is still on from the previous case, so it must go off before the plain
        // rectangles are measured.
        engine.SetMirrorsLayout(false);
        const Rect plain = rect.WorldRect();
        const Rect plainInner = innerRect.WorldRect();
        engine.SetMirrorsLayout(true);
        const Rect mirrored = rect.WorldRect();
        const Rect mirroredInner = innerRect.WorldRect();
        // The root is centred on x = 0, so the old right edge, negated, is the new left edge: the
        // back button spans -460 to -320 plain and starts at 320 mirrored.
        EXPECT_NEAR(mirrored.x, -(plain.x + plain.width), 1e-3) << c.name;
        EXPECT_NEAR(mirrored.y, plain.y, 1e-3) << c.name;
        EXPECT_NEAR(mirrored.width, plain.width, 1e-3) << c.name;
        EXPECT_NEAR(mirrored.height, plain.height, 1e-3) << c.name;
        EXPECT_NEAR(mirroredInner.x, -(plainInner.x + plainInner.width), 1e-3)
            << c.name << ": a child is reflected with its parent";

        // Moving a mirrored rectangle to the right moves it right on the screen.
        const Vec3 at = rect.LocalPosition();
        // The shift does not leak into the next case, which assigns the anchors, pivot, offset and
        // size again.
        rect.SetLocalPosition({at.x + 30, at.y, at.z});
        EXPECT_NEAR(rect.WorldRect().x, mirrored.x + 30, 1e-3) << c.name;
    }
    engine.SetMirrorsLayout(false);
}

TEST_F(TransformTest, WorldPositionComposesParentRotationAndScale) {
    GameObject& parent = engine.CreateObject("parent");
    parent.GetTransform().SetLocalPosition({1, 2, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 0, 90});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& child = engine.CreateObject("child", &parent);
    child.GetTransform().SetLocalPosition({1, 0, 0});
    // Scale applies first, then rotation, then the parent's position: (1, 0) becomes (2, 0), then
    // (0, 2), then (1, 4).
    const Vec3 p = child.GetTransform().Position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);

    // Setting a world position has to undo the parent: the offset (-1, -2) turns back to (-2, 1)
    // and halves to a local (-1, 0.5).
    child.GetTransform().SetPosition({0, 0, 0});
    EXPECT_NEAR(child.GetTransform().Position().x, 0, 1e-5);
    EXPECT_NEAR(child.GetTransform().Position().y, 0, 1e-5);
}

TEST_F(TransformTest, EulerXOf180FlipsThePictureVertically) {
    struct Case {
        Vec3 euler;
        Vec2 right;  // where the picture's +x axis ends up
        Vec2 up;     // where its +y axis ends up
    };
    // The second case pins the order, z turn before x flip: +x goes to (0, -1) and is then flipped
    // to (0, 1). Flipping first would leave it at (0, -1).
    const Case cases[] = {
        {{0, 0, -90}, {0, -1}, {1, 0}},
        {{180, 0, -90}, {0, 1}, {1, 0}},
        {{180, 0, 0}, {1, 0}, {0, -1}},
    };
    for (const Case& c : cases) {
        GameObject& o = engine.CreateObject("o");
        o.GetTransform().SetLocalEulerAngles(c.euler);
        const Affine2D m = o.GetTransform().LocalMatrix();
        const Vec2 right = m.ApplyVector({1, 0});
        const Vec2 up = m.ApplyVector({0, 1});
        EXPECT_NEAR(right.x, c.right.x, 1e-5);
        EXPECT_NEAR(right.y, c.right.y, 1e-5);
        EXPECT_NEAR(up.x, c.up.x, 1e-5);
        EXPECT_NEAR(up.y, c.up.y, 1e-5);
    }
}

TEST_F(TransformTest, RectTransformLaysOutAgainstItsParent) {
    GameObject& canvas = engine.CreateObject("Canvas", nullptr, TransformKind::Rect);
    canvas.GetRectTransform()->SetRootSize({1080, 1920});
    GameObject& bar = engine.CreateObject("bar", &canvas, TransformKind::Rect);
    RectTransform& rt = *bar.GetRectTransform();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 0};
    rt.pivot = {0.5f, 0};
    rt.sizeDelta = {-40, 200};
    rt.anchoredPosition = {0, 20};
    // The anchors span the full width and no height, and sizeDelta adds to that span: 1080 - 40 =
    // 1040 wide, 0 + 200 = 200 high.
    EXPECT_EQ(rt.Size(), (Vec2{1040, 200}));
    const Rect world = rt.WorldRect();
    EXPECT_FLOAT_EQ(world.x, -520);
    // The canvas bottom is at -960, and the bar's bottom pivot sits 20 above it.
    EXPECT_FLOAT_EQ(world.y, -940);
    EXPECT_FLOAT_EQ(world.width, 1040);

    GameObject& full = engine.CreateObject("full", &bar, TransformKind::Rect);
    full.GetRectTransform()->StretchOverParent();
    EXPECT_EQ(full.GetRectTransform()->Size(), (Vec2{1040, 200}));
    EXPECT_FLOAT_EQ(full.GetRectTransform()->WorldRect().y, -940);
}

}  // namespace
}  // namespace platform
