#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace platform {
namespace {

class TransformTest : public ::testing::Test {
protected:
    Engine engine;
};

TEST_F(TransformTest, WorldPositionComposesParentRotationAndScale) {
    GameObject& parent = engine.CreateObject("parent");
    parent.GetTransform().SetLocalPosition({1, 2, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 0, 90});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& child = engine.CreateObject("child", &parent);
    child.GetTransform().SetLocalPosition({1, 0, 0});
    const Vec3 p = child.GetTransform().Position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);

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
    EXPECT_EQ(rt.Size(), (Vec2{1040, 200}));
    const Rect world = rt.WorldRect();
    EXPECT_FLOAT_EQ(world.x, -520);
    EXPECT_FLOAT_EQ(world.y, -940);
    EXPECT_FLOAT_EQ(world.width, 1040);

    GameObject& full = engine.CreateObject("full", &bar, TransformKind::Rect);
    full.GetRectTransform()->StretchOverParent();
    EXPECT_EQ(full.GetRectTransform()->Size(), (Vec2{1040, 200}));
    EXPECT_FLOAT_EQ(full.GetRectTransform()->WorldRect().y, -940);
}

}  // namespace
}  // namespace platform
