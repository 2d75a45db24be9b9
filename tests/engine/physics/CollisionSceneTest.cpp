/*
 * Queries a CollisionScene with rays and overlap probes and checks the answers against
 * hand-computed ids, distances and normals. Two fixtures fill a fresh scene before each of their
 * tests, so a test may remove, move or add shapes without disturbing another. Ray tests expect
 * hits by distance and then by id, while overlap tests expect ids in ascending order, whatever
 * order the shapes were added in. Record keeping is tested on a scene of its own, without a
 * fixture.
 */
#include "engine/physics/CollisionScene.h"

#include <gtest/gtest.h>
#include <limits>

namespace engine::physics {
namespace {

using Ids = std::vector<std::uint32_t>;

constexpr float unlimitedDistance = std::numeric_limits<float>::infinity();
constexpr int wallLayer = 3;
constexpr int propLayer = 5;

// Half extents, not sizes, follow the centre: the wall is 0.2 deep, so a ray along +z meets it at
// z - 0.1.
ShapeRecord Wall(std::uint32_t id, float z) {
    return {id, Box{{0, 1, z}, {2, 1, 0.1f}}, wallLayer, false, true};
}

Ids HitIds(const std::vector<RayHit>& hits) {
    Ids ids;
    for (const auto& hit : hits) {
        ids.push_back(hit.id);
    }
    return ids;
}

// Along +z from the origin: a trigger at 2, walls at 4 and 8 (added out of order), a prop on
// another layer at 6.
class SceneRayTest : public testing::Test {
protected:
    void SetUp() override {
        scene.Add(Wall(30, 8));
        scene.Add(Wall(10, 4));
        scene.Add({20, Sphere{{0, 1, 6}, 0.5f}, propLayer, false, false});
        scene.Add({40, Box{{0, 1, 2}, {1, 1, 0.5f}}, wallLayer, true, true});
    }

    CollisionScene scene;
    const glm::vec3 origin{0, 1, 0};
    const glm::vec3 forward{0, 0, 1};
};

TEST_F(SceneRayTest, RayCastReturnsTheNearestShapeOnTheMask) {
    // The trigger at 2 is on the wall layer too, so only the final false keeps it out. The nearest
    // remaining face is at 4 - 0.1 = 3.9.
    const auto hit = scene.RayCast(origin, forward, unlimitedDistance, LayerMask::Of(wallLayer), false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->id, 10u);
    EXPECT_FLOAT_EQ(hit->distance, 3.9f);
    EXPECT_LT(glm::distance(hit->normal, glm::vec3(0, 0, -1)), 1e-6f);
    EXPECT_LT(glm::distance(hit->point, glm::vec3(0, 1, 3.9f)), 1e-5f);
}

TEST_F(SceneRayTest, RayCastAllSortsByDistance) {
    const auto hits = scene.RayCastAll(origin, forward, unlimitedDistance, LayerMask::All(), true);
    // Entry distances are 1.5, 3.9, 5.5 and 7.9, measured to each near surface rather than to the
    // centres.
    EXPECT_EQ(HitIds(hits), (Ids{40, 10, 20, 30}));
}

TEST_F(SceneRayTest, TriggersAreSkippedUnlessIncluded) {
    EXPECT_EQ(scene.RayCast(origin, forward, unlimitedDistance, LayerMask::All(), false)->id, 10u);
    EXPECT_EQ(scene.RayCast(origin, forward, unlimitedDistance, LayerMask::All(), true)->id, 40u);
}

TEST_F(SceneRayTest, MaskSelectsLayers) {
    EXPECT_EQ(HitIds(scene.RayCastAll(origin, forward, unlimitedDistance, LayerMask::Of(propLayer), true)),
              (Ids{20}));
    EXPECT_FALSE(scene.RayCast(origin, forward, unlimitedDistance, LayerMask::Of(0), true));
    EXPECT_FALSE(scene.RayCast(origin, forward, unlimitedDistance, LayerMask::None(), true));
}

TEST_F(SceneRayTest, MaxDistanceCutsOffFartherHits) {
    // The limit of 7 keeps the entries at 3.9 and 5.5 and drops the wall at 7.9.
    EXPECT_EQ(HitIds(scene.RayCastAll(origin, forward, 7.0f, LayerMask::All(), false)), (Ids{10, 20}));
    EXPECT_FALSE(scene.RayCast(origin, forward, 3.8f, LayerMask::Of(wallLayer), false));
    // A negative limit must give a miss, even with all layers and triggers allowed.
    EXPECT_FALSE(scene.RayCast(origin, forward, -1.0f, LayerMask::All(), true));
}

TEST_F(SceneRayTest, DirectionLengthDoesNotScaleDistances) {
    // With a direction of length 10, a distance counted in direction lengths would come out as
    // 0.39. Both the limit and the result are in world units.
    const auto hit = scene.RayCast(origin, forward * 10.0f, 5.0f, LayerMask::Of(wallLayer), false);
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 3.9f);
    // A zero vector has no direction to normalize, so the expected answer is a miss.
    EXPECT_FALSE(scene.RayCast(origin, glm::vec3(0), unlimitedDistance, LayerMask::All(), true));
}

TEST_F(SceneRayTest, RemovedAndMovedShapesAreSeenAtOnce) {
    ASSERT_TRUE(scene.Remove(10));
    EXPECT_EQ(scene.RayCast(origin, forward, unlimitedDistance, LayerMask::Of(wallLayer), false)->id, 30u);
    // SetShape keeps the layer, since the wall mask still finds 30, now at 1 - 0.1 = 0.9.
    ASSERT_TRUE(scene.SetShape(30, Box{{0, 1, 1}, {2, 1, 0.1f}}));
    EXPECT_FLOAT_EQ(
        scene.RayCast(origin, forward, unlimitedDistance, LayerMask::Of(wallLayer), false)->distance, 0.9f);
}

TEST_F(SceneRayTest, EqualDistancesComeInIdOrder) {
    // Same place as wall 10 but added last: the lower id must win the tie in the sorted list and
    // in the single nearest hit.
    scene.Add(Wall(5, 4));
    const auto hits = scene.RayCastAll(origin, forward, 5.0f, LayerMask::Of(wallLayer), false);
    EXPECT_EQ(HitIds(hits), (Ids{5, 10}));
    EXPECT_EQ(scene.RayCast(origin, forward, 5.0f, LayerMask::Of(wallLayer), false)->id, 5u);
}

TEST(CollisionSceneRecords, IdsAreUniqueAndUnknownIdsAreRefused) {
    CollisionScene scene;
    EXPECT_TRUE(scene.Add(Wall(1, 0)));
    EXPECT_FALSE(scene.Add(Wall(1, 5)));
    // The refused second Add must leave the first record untouched, so z is still 0 and not 5.
    EXPECT_EQ(std::get<Box>(scene.Find(1)->shape).center.z, 0.0f);
    // Update and SetShape change existing records only; the null Find below shows that neither
    // created id 2.
    EXPECT_FALSE(scene.Update(Wall(2, 0)));
    EXPECT_FALSE(scene.SetShape(2, Sphere{}));
    EXPECT_FALSE(scene.Remove(2));
    EXPECT_EQ(scene.Find(2), nullptr);

    ShapeRecord asTrigger = Wall(1, 0);
    asTrigger.isTrigger = true;
    EXPECT_TRUE(scene.Update(asTrigger));
    EXPECT_TRUE(scene.Find(1)->isTrigger);
    EXPECT_TRUE(scene.Remove(1));
    EXPECT_EQ(scene.Size(), 0u);
}

// A character capsule among a trigger it stands in, a wall it touches, and a far box.
class SceneOverlapTest : public testing::Test {
protected:
    void SetUp() override {
        scene.Add({1, Capsule{{0, 0.5f, 0}, {0, 1.5f, 0}, 0.5f}, 0, false, false});
        scene.Add({7, Box{{0, 1, 0}, {1, 1, 1}}, propLayer, true, true});
        // The near face is at 1.0 - 0.5 = 0.5, exactly the capsule's radius, so this pair only
        // touches, and touching counts as overlapping.
        scene.Add({4, Box{{1.0f, 1, 0}, {0.5f, 1, 2}}, wallLayer, false, true});
        scene.Add({9, Box{{10, 1, 0}, {1, 1, 1}}, wallLayer, false, true});
    }

    CollisionScene scene;
};

TEST_F(SceneOverlapTest, OverlappingListsEveryOtherShapeTouchingIt) {
    EXPECT_EQ(scene.Overlapping(1), (Ids{4, 7}));
    EXPECT_EQ(scene.Overlapping(1, LayerMask::Of(propLayer)), (Ids{7}));
    // The third argument narrows the answer to triggers, which drops wall 4.
    EXPECT_EQ(scene.Overlapping(1, LayerMask::All(), true), (Ids{7}));
    EXPECT_EQ(scene.Overlapping(7), (Ids{1, 4}));
    EXPECT_EQ(scene.Overlapping(9), Ids{});
    // An unknown id gives an empty list, the same as a shape that touches nothing.
    EXPECT_EQ(scene.Overlapping(99), Ids{});
}

TEST_F(SceneOverlapTest, OverlapsFollowAMovedShape) {
    scene.SetShape(1, Capsule{{10, 0.5f, 0}, {10, 1.5f, 0}, 0.5f});
    EXPECT_EQ(scene.Overlapping(1), (Ids{9}));
    // Asked from the trigger's side, the pair with shape 1 must be gone as well.
    EXPECT_EQ(scene.Overlapping(7), (Ids{4}));
}

TEST_F(SceneOverlapTest, OverlapShapeFiltersByMaskAndTriggers) {
    const Sphere probe{{0.5f, 1, 0}, 0.2f};
    EXPECT_EQ(scene.OverlapShape(probe, LayerMask::All(), true), (Ids{1, 4, 7}));
    EXPECT_EQ(scene.OverlapShape(probe, LayerMask::All(), false), (Ids{1, 4}));
    // The mask lets trigger 7 in and the flag takes it out again, while the capsule on layer 0
    // fails the mask.
    EXPECT_EQ(scene.OverlapShape(probe, LayerMask::Of(wallLayer).With(propLayer), false), (Ids{4}));
    EXPECT_EQ(scene.OverlapShape(Sphere{{5, 1, 0}, 0.5f}, LayerMask::All(), true), Ids{});
}

} // namespace
} // namespace engine::physics
