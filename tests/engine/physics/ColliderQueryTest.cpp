/*
 * Checks how collider components turn into world shapes and which of them queries can find. The
 * tests build objects in a real engine, then look either at WorldShape directly, at a ray's
 * result, or at the world's list of colliders. Activity, enabling, layer and trigger flag each
 * decide separately whether a collider is reported.
 */
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::physics::LayerMask;

bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::distance(a, b) < 1e-4f;
}

class ColliderQueryTest : public testing::Test {
protected:
    // Makes a cube of side 1, so its face towards the origin is 0.5 nearer than its position. The
    // engine owns the object behind the returned reference.
    GameObject& Box(const char* name, glm::vec3 position, int layer = 0) {
        GameObject& object = engine.CreateGameObject(name);
        object.transform.SetPosition(position);
        object.layer = layer;
        object.AddComponent<engine::BoxCollider>();
        return object;
    }

    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1}};
    engine::PhysicsWorld& world = engine.Module<engine::PhysicsWorld>();
};

TEST_F(ColliderQueryTest, WorldShapesFollowCentreScaleAndRotation) {
    GameObject& parent = engine.CreateGameObject("parent");
    parent.transform.SetPosition({10, 0, 0});
    parent.transform.SetEulerAngles({0, 90, 0});
    parent.transform.SetLocalScale({2, 3, 4});
    GameObject& object = engine.CreateGameObject("object", &parent.transform);

    auto& box = object.AddComponent<engine::BoxCollider>();
    box.center = {0, 0, 1};
    box.size = {1, 1, 1};
    const auto worldBox = std::get<engine::physics::Box>(box.WorldShape());
    EXPECT_TRUE(Near(worldBox.center, {14, 0, 0})); // local +z (scaled by 4) points to world +x
    // Half of the size 1 times the scales 2, 3 and 4. The extents stay in the box's own axes, so
    // the 90 degree turn doesn't swap x and z.
    EXPECT_TRUE(Near(worldBox.halfExtents, {1, 1.5f, 2}));

    auto& sphere = object.AddComponent<engine::SphereCollider>();
    EXPECT_FLOAT_EQ(std::get<engine::physics::Sphere>(sphere.WorldShape()).radius, 2.0f);

    auto& capsule = object.AddComponent<engine::CapsuleCollider>();
    capsule.radius = 0.5f;
    capsule.height = 4.0f;
    const auto worldCapsule = std::get<engine::physics::Capsule>(capsule.WorldShape());
    EXPECT_FLOAT_EQ(worldCapsule.radius, 2.0f); // the larger of the x and z scales
    // The height scales with y, 4 * 3 = 12, and the end caps take one radius of 2 each, which
    // leaves 8 between the two points.
    EXPECT_FLOAT_EQ(glm::distance(worldCapsule.pointA, worldCapsule.pointB), 12.0f - 4.0f);
}

TEST_F(ColliderQueryTest, RaycastNamesTheColliderAndHonoursMaskAndLength) {
    const int wallLayer = engine::Physics::NameToLayer("Wall");
    GameObject& near = Box("near", {0, 0, 3});
    GameObject& wall = Box("wall", {0, 0, 6}, wallLayer);
    const auto wallMask = engine::Physics::GetMask({"Wall"});

    // The mask has to skip the nearer box, which is on layer 0.
    auto hit = engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 16.0f, wallMask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), wall.GetComponent<engine::Collider>());
    EXPECT_FLOAT_EQ(hit->distance, 5.5f);
    // The wall's face is at 6 - 0.5 = 5.5, so a ray of length 5.4 ends just short of it.
    EXPECT_FALSE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 5.4f, wallMask));
    EXPECT_EQ(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 16.0f)->collider.Get(),
              near.GetComponent<engine::Collider>());

    near.GetComponent<engine::BoxCollider>()->isTrigger = true;
    EXPECT_EQ(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 16.0f)->collider.Get(),
              near.GetComponent<engine::Collider>());
    // With triggers excluded, the ray passes through the near box and reaches the wall behind it.
    EXPECT_EQ(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 16.0f, LayerMask::All(), false)->collider.Get(),
              wall.GetComponent<engine::Collider>());
}

TEST_F(ColliderQueryTest, OnlyEnabledCollidersOfActiveObjectsAreInTheWorld) {
    GameObject& a = Box("a", {0, 0, 3});
    GameObject& b = Box("b", {0, 0, 6});
    a.SetActive(false);
    b.GetComponent<engine::Collider>()->SetEnabled(false);
    EXPECT_FALSE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 16.0f));
    EXPECT_TRUE(world.Colliders().empty());

    a.SetActive(true);
    // Only the first object is back; the second one's collider is still disabled.
    EXPECT_EQ(world.Colliders().size(), 1u);
    engine.Destroy(a);
    // The list is read after a step, so the destruction has had a frame to take effect.
    engine.Step(0.02f);
    EXPECT_TRUE(world.Colliders().empty());
}

TEST_F(ColliderQueryTest, CollidersAreOrderedByFirstEnabling) {
    GameObject& late = engine.CreateGameObject("late");
    late.SetActive(false);
    // This collider is created first but on an inactive object, so it isn't enabled until after
    // the other one. Ordering by creation would put it in front.
    late.AddComponent<engine::BoxCollider>();
    Box("early", {0, 0, 0});
    late.SetActive(true);
    const auto colliders = world.Colliders();
    ASSERT_EQ(colliders.size(), 2u);
    EXPECT_EQ(colliders[0]->gameObject().name, "early");
}

} // namespace
