/*
 * Casts single rays at boxes, spheres and capsules and compares the result with a table of
 * expected answers. The shared test body settles hit or miss first, then checks distance, normal
 * and entry point. The expected point is not stored in the table but derived from the ray and the
 * expected distance. Rays that start inside a shape or point away from it count as misses, while a
 * hit exactly at the distance limit still counts.
 */
#include "engine/physics/RayCastShape.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace engine::physics {
namespace {

constexpr float unlimitedDistance = std::numeric_limits<float>::infinity();
// Leaves room for rounding from the turned box and the square roots of the round shapes.
constexpr float tolerance = 1e-4f;

// The last two fields have defaults so that rows expecting a miss can end at the hits flag.
struct RayCase {
    std::string name;
    Shape shape;
    Ray ray;
    float maxDistance;
    bool hits;
    float distance = 0.0f;
    glm::vec3 normal{0.0f};
};

void PrintTo(const RayCase& c, std::ostream* out) {
    *out << c.name;
}

class RayCastShapeTest : public testing::TestWithParam<RayCase> {};

TEST_P(RayCastShapeTest, FindsTheEntryPointAndNormal) {
    const RayCase& c = GetParam();
    const auto hit = RayCastShape(c.ray, c.shape, c.maxDistance);
    // Must be fatal: if an expected hit were missing, the checks below would have nothing to read.
    // Once it passes, an empty result means that a miss was expected.
    ASSERT_EQ(hit.has_value(), c.hits);
    if (!hit) {
        return;
    }
    EXPECT_NEAR(hit->distance, c.distance, tolerance);
    EXPECT_NEAR(glm::distance(hit->normal, c.normal), 0.0f, tolerance);
    // Works because the ray directions in the table have length 1; with a longer one, the same
    // distance would land too far along the ray.
    const glm::vec3 expectedPoint = c.ray.origin + c.ray.direction * c.distance;
    EXPECT_NEAR(glm::distance(hit->point, expectedPoint), 0.0f, tolerance);
}

// The box below is turned 45 degrees about y, which points its side faces along the diagonals. The
// ray along this direction therefore strikes a face squarely: it starts 5 from the centre and
// meets the face at 5 - 1 = 4.
const glm::vec3 diagonal = glm::normalize(glm::vec3(1, 0, -1));
const Box turnedBox{{0, 0, 0}, glm::vec3(1), glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0))};
// With its caps the pillar covers y from -0.5 to 2.5, so a ray falling from y = 5 travels 2.5.
const Capsule pillar{{0, 0, 0}, {0, 2, 0}, 0.5f};

// How the less obvious numbers arise: SphereOffCentre enters sqrt(1 - 0.36) = 0.8 before the
// centre, so at 4.2, and its normal is the offset (0.6, 0, -0.8). CapsuleCapEdge runs 0.3 above
// the cap centre and enters at x = -sqrt(0.25 - 0.09) = -0.4, which is 2.6 from the start;
// dividing (-0.4, 0.3) by the radius gives the normal. CapsuleOverTheCap passes at a squared
// distance of 0.2025 + 0.09 = 0.2925, more than 0.25, so it misses.
INSTANTIATE_TEST_SUITE_P(
    ShapeKinds, RayCastShapeTest,
    testing::Values(
        RayCase{"BoxFace",
                Box{{0, 0, 5}, glm::vec3(1)},
                Ray{{0, 0, 0}, {0, 0, 1}},
                unlimitedDistance,
                true,
                4,
                {0, 0, -1}},
        RayCase{"BoxFromAbove",
                Box{{0, 0, 0}, {2, 0.5f, 2}},
                Ray{{1, 3, 1}, {0, -1, 0}},
                unlimitedDistance,
                true,
                2.5f,
                {0, 1, 0}},
        RayCase{"BoxTurnedFace", turnedBox, Ray{-5.0f * diagonal, diagonal}, unlimitedDistance, true, 4,
                -diagonal},
        RayCase{"BoxMissesBeside", Box{{0, 0, 5}, glm::vec3(1)}, Ray{{1.01f, 0, 0}, {0, 0, 1}},
                unlimitedDistance, false},
        RayCase{"BoxBehindOrigin", Box{{0, 0, -5}, glm::vec3(1)}, Ray{{0, 0, 0}, {0, 0, 1}},
                unlimitedDistance, false},
        RayCase{"BoxFromInside", Box{{0, 0, 0}, glm::vec3(1)}, Ray{{0, 0, 0}, {0, 0, 1}}, unlimitedDistance,
                false},
        RayCase{"BoxJustBeyondMaxDistance", Box{{0, 0, 5}, glm::vec3(1)}, Ray{{0, 0, 0}, {0, 0, 1}}, 3.99f,
                false},
        RayCase{"BoxAtMaxDistance",
                Box{{0, 0, 5}, glm::vec3(1)},
                Ray{{0, 0, 0}, {0, 0, 1}},
                4,
                true,
                4,
                {0, 0, -1}},
        RayCase{"BoxFlatWall",
                Box{{0, 0, 3}, {2, 2, 0}},
                Ray{{0, 0, 0}, {0, 0, 1}},
                unlimitedDistance,
                true,
                3,
                {0, 0, -1}},

        RayCase{"Sphere",
                Sphere{{0, 0, 5}, 1},
                Ray{{0, 0, 0}, {0, 0, 1}},
                unlimitedDistance,
                true,
                4,
                {0, 0, -1}},
        RayCase{"SphereOffCentre",
                Sphere{{0, 0, 5}, 1},
                Ray{{0.6f, 0, 0}, {0, 0, 1}},
                unlimitedDistance,
                true,
                4.2f,
                {0.6f, 0, -0.8f}},
        RayCase{"SphereMissed", Sphere{{0, 0, 5}, 1}, Ray{{1.01f, 0, 0}, {0, 0, 1}}, unlimitedDistance,
                false},
        RayCase{"SphereFromInside", Sphere{{0, 0, 0}, 1}, Ray{{0, 0, 0}, {0, 0, 1}}, unlimitedDistance,
                false},
        RayCase{"SphereBeyondMaxDistance", Sphere{{0, 0, 5}, 1}, Ray{{0, 0, 0}, {0, 0, 1}}, 3.5f, false},

        RayCase{"CapsuleSide", pillar, Ray{{-3, 1, 0}, {1, 0, 0}}, unlimitedDistance, true, 2.5f, {-1, 0, 0}},
        RayCase{
            "CapsuleTopCap", pillar, Ray{{0, 5, 0}, {0, -1, 0}}, unlimitedDistance, true, 2.5f, {0, 1, 0}},
        RayCase{"CapsuleBottomCapFromBelow",
                pillar,
                Ray{{0, -4, 0}, {0, 1, 0}},
                unlimitedDistance,
                true,
                3.5f,
                {0, -1, 0}},
        RayCase{"CapsuleCapEdge",
                pillar,
                Ray{{-3, 2.3f, 0}, {1, 0, 0}},
                unlimitedDistance,
                true,
                2.6f,
                {-0.8f, 0.6f, 0}},
        // Would clip a cylinder of the same height, passes over the round cap.
        RayCase{"CapsuleOverTheCap", pillar, Ray{{-3, 2.45f, 0.3f}, {1, 0, 0}}, unlimitedDistance, false},
        RayCase{"CapsuleFromInside", pillar, Ray{{0, 1, 0}, {1, 0, 0}}, unlimitedDistance, false},
        RayCase{"CapsuleBeyondMaxDistance", pillar, Ray{{-3, 1, 0}, {1, 0, 0}}, 2.4f, false}),
    [](const testing::TestParamInfo<RayCase>& testInfo) { return testInfo.param.name; });

} // namespace
} // namespace engine::physics
