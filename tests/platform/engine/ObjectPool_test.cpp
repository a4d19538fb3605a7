#include "platform/engine/ObjectPool.h"

#include <gtest/gtest.h>

#include "platform/assets/Templates.h"
#include "platform/engine/Engine.h"
#include "platform/scene/ComponentRegistry.h"
#include "support/TempDir.h"

namespace platform {
namespace {

int gEnables = 0;

class EnableCounter : public Component {
protected:
    void OnEnabled() override { ++gEnables; }
};

class ObjectPoolTest : public ::testing::Test {
protected:
    ObjectPoolTest() {
        gEnables = 0;
        engine.GetComponentRegistry().Register<EnableCounter>("EnableCounter");
        assets.Write("Fx/Flash.json",
                     R"({"name": "Flash", "components": [{"type": "EnableCounter"}]})");
        assets.Write("Fx/Smoke.json", R"({"name": "Smoke"})");
        flash = engine.GetTemplates().Find("Fx/Flash").Value();
        smoke = engine.GetTemplates().Find("Fx/Smoke").Value();
    }

    ObjectPool& pool() { return engine.GetPool(); }

    TempDir assets;
    Engine engine{{.assetsRoot = assets.Path()}};
    GameObject& muzzle = engine.CreateObject("muzzle");
    const Prefab* flash = nullptr;
    const Prefab* smoke = nullptr;
};

TEST_F(ObjectPoolTest, SpawnPlacesUnderTheParentAtRestAndSwitchesOn) {
    GameObject* a = pool().Spawn(*flash, &muzzle.GetTransform());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Parent(), &muzzle);
    EXPECT_TRUE(a->ActiveInHierarchy());
    EXPECT_EQ(gEnables, 1) << "a fresh instance comes alive once, under its parent";
    a->GetTransform().SetLocalPosition({3, 4, 0});
    a->GetTransform().SetLocalEulerAngles({0, 0, 45});
    pool().Recycle(*a);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(pool().PooledCount(*flash), 1u);

    GameObject* again = pool().Spawn(*flash, &muzzle.GetTransform());
    EXPECT_EQ(again, a) << "a pooled object is reused";
    EXPECT_EQ(a->GetTransform().LocalPosition(), (Vec3{}));
    EXPECT_EQ(a->GetTransform().LocalEulerAngles(), (Vec3{}));
    EXPECT_EQ(gEnables, 2);
}

TEST_F(ObjectPoolTest, EachTemplateHasItsOwnPool) {
    GameObject* f = pool().Spawn(*flash, &muzzle.GetTransform());
    pool().Recycle(*f);
    GameObject* s = pool().Spawn(*smoke, &muzzle.GetTransform());
    EXPECT_NE(s, f);
    EXPECT_EQ(s->Name(), "Smoke");
    EXPECT_EQ(pool().PooledCount(*flash), 1u);
}

TEST_F(ObjectPoolTest, GivingBackWhatIsNotOutDestroysIt) {
    GameObject* a = pool().Spawn(*flash, &muzzle.GetTransform());
    pool().Recycle(*a);
    Ref<GameObject> ref(a);
    pool().Recycle(*a);  // already back
    GameObject* b = pool().Spawn(*flash, &muzzle.GetTransform());
    EXPECT_NE(b, a) << "an object about to be destroyed is never handed out";
    engine.Tick(0.016);
    EXPECT_FALSE(ref);

    GameObject& stranger = engine.CreateObject("stranger");
    Ref<GameObject> strangerRef(&stranger);
    pool().Recycle(stranger);
    engine.Tick(0.016);
    EXPECT_FALSE(strangerRef);
}

TEST_F(ObjectPoolTest, SpawnSkipsPooledObjectsThatNoLongerExist) {
    GameObject* a = pool().Spawn(*flash, &muzzle.GetTransform());
    pool().Recycle(*a);
    engine.Destroy(*a);
    engine.Tick(0.016);
    EXPECT_EQ(pool().PooledCount(*flash), 0u);
    GameObject* b = pool().Spawn(*flash, &muzzle.GetTransform());
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(pool().IsOut(*b));
}

TEST_F(ObjectPoolTest, PooledObjectsSurviveASceneLoad) {
    GameObject* a = pool().Spawn(*flash, &muzzle.GetTransform());
    pool().Recycle(*a);
    Ref<GameObject> ref(a);
    engine.LoadScene();
    EXPECT_TRUE(ref);
}

}  // namespace
}  // namespace platform
