/*
 * Checks which colliders of a physics world become navigation obstacles, and with what centre and
 * size. Five boxes on two layers go into one engine, and a query for the "Wall" layer must return
 * just the plain one.
 */
#include "engine/navigation/ColliderObstacles.h"

#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace engine::nav {
namespace {

TEST(ColliderObstaclesTest, OnlyEnabledStaticSolidCollidersOfTheLayersBlock) {
    testsupport::TempDir dir;
    Engine engine({dir.Path(), 1});
    auto& physics = engine.Module<PhysicsWorld>();
    const int wall = physics.Layers().Register("Wall");
    const int other = physics.Layers().Register("Other");

    const auto addBox = [&engine](const char* name, int layer, glm::vec3 at) -> BoxCollider& {
        GameObject& object = engine.CreateGameObject(name);
        object.layer = layer;
        object.transform.SetPosition(at);
        object.transform.SetLocalScale({2.0f, 1.0f, 4.0f});
        return object.AddComponent<BoxCollider>();
    };
    addBox("wall", wall, {3, 0.5f, 4});
    // This box and the three after it each miss one condition: by trigger flag, layer, active
    // state or a NavAgent on the object. They sit at (9, 0, 9), so none could pass for the wall.
    addBox("trigger", wall, {9, 0, 9}).isTrigger = true;
    addBox("other layer", other, {9, 0, 9});
    addBox("hidden", wall, {9, 0, 9}).gameObject().SetActive(false);
    addBox("agent body", wall, {9, 0, 9}).gameObject().AddComponent<NavAgent>();

    const std::vector<Obstacle> obstacles = StaticColliderObstacles(physics, physics::LayerMask::Of(wall));
    ASSERT_EQ(obstacles.size(), 1u);
    EXPECT_EQ(obstacles[0].center, glm::vec3(3, 0.5f, 4));
    // Half of the (2, 1, 4) scale that addBox sets.
    EXPECT_EQ(obstacles[0].halfExtents, glm::vec3(1.0f, 0.5f, 2.0f));
}

} // namespace
} // namespace engine::nav
