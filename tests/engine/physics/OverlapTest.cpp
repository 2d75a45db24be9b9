/*
 * Checks the yes-or-no overlap test for pairs of spheres, capsules and boxes, one table row per
 * case. A single test body asks each pair in both argument orders and expects the same answer.
 * Many rows come in twos, one at or just inside the contact distance and one just outside, so a
 * small error in a distance or a missed separating axis flips a result. Exact contact counts as
 * overlap. Small helpers build the turned boxes and upright capsules the rows are made of.
 */
#include "engine/physics/Overlap.h"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace engine::physics {
namespace {

// Takes degrees and converts, as angleAxis expects radians and an axis of unit length.
glm::quat AboutX(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0));
}
glm::quat AboutY(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}
glm::quat AboutZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

// The half extent is 1, so the cube is 2 wide. The default quaternion, written scalar first, is
// the identity.
Box UnitBox(glm::vec3 center = glm::vec3(0.0f), glm::quat rotation = glm::quat(1, 0, 0, 0)) {
    return Box{center, glm::vec3(1.0f), rotation};
}
// The bottom and top values are the ends of the axis, and the round caps reach one radius further:
// 0 to 2 with radius 0.5 covers y from -0.5 to 2.5.
Capsule Vertical(float x, float z, float bottom, float top, float radius) {
    return Capsule{{x, bottom, z}, {x, top, z}, radius};
}

struct OverlapCase {
    std::string name;
    Shape first;
    Shape second;
    bool overlaps;
};

// Lets GoogleTest name the case in a failure message, as the shapes have no readable printout of
// their own here.
void PrintTo(const OverlapCase& c, std::ostream* out) {
    *out << c.name;
}

class OverlapTest : public testing::TestWithParam<OverlapCase> {};

TEST_P(OverlapTest, AnswersTheSameInBothOrders) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(Overlaps(c.first, c.second), c.overlaps);
    // The two shapes may be of different kinds, so swapping them checks that a pair is handled
    // alike whichever kind comes first.
    EXPECT_EQ(Overlaps(c.second, c.first), c.overlaps);
}

// Two cubes turned 45 degrees about different axes, one above the other: their closest
// features are an edge of each, and only the cross product of those edges (world y) tells
// whether they are apart. Apart exactly above height 2*sqrt(2).
const Box edgeUp = UnitBox({0, 0, 0}, AboutX(45));
// The lowest edge lies at height - sqrt(2) and the top edge of edgeUp at 1.414. At height 2.75 it
// is at 1.336, so the cubes overlap; at 2.9 it is at 1.486, just clear.
Box EdgeDownAt(float height) {
    return UnitBox({0, height, 0}, AboutZ(45));
}

INSTANTIATE_TEST_SUITE_P(
    PairKinds, OverlapTest,
    testing::Values(
        OverlapCase{"SphereSphereApart", Sphere{{0, 0, 0}, 1}, Sphere{{2.01f, 0, 0}, 1}, false},
        OverlapCase{"SphereSphereTouching", Sphere{{0, 0, 0}, 1}, Sphere{{2, 0, 0}, 1}, true},
        OverlapCase{"SphereInsideSphere", Sphere{{0, 0, 0}, 3}, Sphere{{0.5f, 0, 0}, 0.1f}, true},

        OverlapCase{"SphereTouchingCapsuleSide", Vertical(0, 0, 0, 2, 0.5f), Sphere{{1, 1, 0}, 0.5f}, true},
        OverlapCase{"SphereBesideCapsuleSide", Vertical(0, 0, 0, 2, 0.5f), Sphere{{1.01f, 1, 0}, 0.5f},
                    false},
        // Within the capsule's bounding cylinder corner but outside its round cap.
        OverlapCase{"SphereOffCapsuleCap", Vertical(0, 0, 0, 2, 0.5f), Sphere{{0.5f, 2.5f, 0}, 0.2f}, false},
        OverlapCase{"SphereOnCapsuleCap", Vertical(0, 0, 0, 2, 0.5f), Sphere{{0.4f, 2.4f, 0}, 0.2f}, true},

        OverlapCase{"CapsulesSideBySideTouching", Vertical(0, 0, 0, 2, 0.5f), Vertical(1, 0, 1, 3, 0.5f),
                    true},
        OverlapCase{"CapsulesSideBySideApart", Vertical(0, 0, 0, 2, 0.5f), Vertical(1.02f, 0, 1, 3, 0.5f),
                    false},
        OverlapCase{"CapsulesCrossingAtRightAngles", Vertical(0, 0, -1, 1, 0.1f),
                    Capsule{{-1, 0, 0.15f}, {1, 0, 0.15f}, 0.1f}, true},
        OverlapCase{"CapsulesSkewNearMiss", Vertical(0, 0, -1, 1, 0.1f),
                    Capsule{{-1, 0, 0.21f}, {1, 0, 0.21f}, 0.1f}, false},
        OverlapCase{"CapsulesEndToEndApart", Vertical(0, 0, 0, 1, 0.2f), Vertical(0, 0, 1.5f, 2, 0.2f),
                    false},

        OverlapCase{"BoxSphereFaceTouching", UnitBox(), Sphere{{1.5f, 0, 0}, 0.5f}, true},
        OverlapCase{"BoxSphereFaceApart", UnitBox(), Sphere{{1.51f, 0, 0}, 0.5f}, false},
        // Within reach of each face plane, yet the corner is rounder than that.
        OverlapCase{"BoxSphereOffCorner", UnitBox(), Sphere{{1.5f, 1.5f, 1.5f}, 0.8f}, false},
        OverlapCase{"BoxSphereRotatedCornerReaches", UnitBox({0, 0, 0}, AboutY(45)),
                    Sphere{{1.3f, 0, 0}, 0.15f}, true},
        OverlapCase{"BoxSphereRotatedApart", UnitBox({0, 0, 0}, AboutY(45)), Sphere{{1.6f, 0, 0}, 0.15f},
                    false},

        OverlapCase{"BoxCapsuleSideTouching", UnitBox(), Vertical(1.5f, 0, -3, 3, 0.5f), true},
        OverlapCase{"BoxCapsuleSideApart", UnitBox(), Vertical(1.51f, 0, -3, 3, 0.5f), false},
        OverlapCase{"BoxCapsuleThroughTheMiddle", UnitBox(), Capsule{{-3, 0, 0}, {3, 0, 0}, 0.1f}, true},
        OverlapCase{"BoxCapsulePastTheEdge", UnitBox(), Capsule{{-3, 1.5f, 1.5f}, {3, 1.5f, 1.5f}, 0.7f},
                    false},
        OverlapCase{"BoxCapsuleOnTheEdge", UnitBox(), Capsule{{-3, 1.5f, 1.5f}, {3, 1.5f, 1.5f}, 0.71f},
                    true},
        // The segment passes the vertical edge (1, y, 1) at 0.354; both end points are far off.
        OverlapCase{"BoxCapsuleDiagonalPastTheEdge", UnitBox(), Capsule{{2, 0, 0.5f}, {0.5f, 0, 2}, 0.34f},
                    false},
        OverlapCase{"BoxCapsuleDiagonalGrazingTheEdge", UnitBox(), Capsule{{2, 0, 0.5f}, {0.5f, 0, 2}, 0.37f},
                    true},
        OverlapCase{"BoxCapsuleRotatedBoxReaches", UnitBox({0, 0, 0}, AboutY(45)),
                    Vertical(1.5f, 0, -1, 1, 0.1f), true},

        OverlapCase{"BoxesFacesTouching", UnitBox(), UnitBox({2, 0, 0}), true},
        OverlapCase{"BoxesApart", UnitBox(), UnitBox({2.01f, 0, 0}), false},
        OverlapCase{"BoxesRotatedCornerIntoFace", UnitBox(), UnitBox({2.3f, 0, 0}, AboutY(45)), true},
        OverlapCase{"BoxesRotatedCornerShortOfFace", UnitBox(), UnitBox({2.45f, 0, 0}, AboutY(45)), false},
        OverlapCase{"BoxesEdgeAcrossEdgeOverlapping", edgeUp, EdgeDownAt(2.75f), true},
        OverlapCase{"BoxesEdgeAcrossEdgeApart", edgeUp, EdgeDownAt(2.9f), false}),
    [](const testing::TestParamInfo<OverlapCase>& testInfo) { return testInfo.param.name; });

} // namespace
} // namespace engine::physics
