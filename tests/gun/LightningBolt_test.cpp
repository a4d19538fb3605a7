/*
 * Checks that LightningBolt passes a glow tint, alpha included, to the sprite on its own object
 * and to the one on a child object, both added before the bolt component.
 */
#include "gun/LightningBolt.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace {

TEST(LightningBoltTest, TheGlowTintColoursEverySpriteOfTheBolt) {
    platform::Engine engine;
    platform::GameObject& bolt = engine.CreateObject("bolt");
    platform::GameObject& arc = engine.CreateObject("arc", &bolt);
    auto& own = bolt.AddComponent<platform::SpriteRenderer>();
    auto& child = arc.AddComponent<platform::SpriteRenderer>();
    auto& tint = bolt.AddComponent<LightningBolt>();
    const platform::Color blue{0, 0, 1, 0.5f};
    tint.SetGlowTint(blue);
    EXPECT_EQ(own.color, blue);
    EXPECT_EQ(child.color, blue);
}

}  // namespace
