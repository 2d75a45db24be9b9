/*
 * Tests the closest-point functions by brute force on random shapes. Each case samples one segment
 * densely, finds the closest point on the other shape for each sample and keeps the smallest
 * distance. The exact answer must agree with that minimum to within the sample spacing. The
 * fixture's fixed seed makes a failing case number repeatable.
 */
#include "engine/physics/ClosestPoints.h"

#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace engine::physics::internal {
namespace {

// Random boxes and segments around them, checked against a dense walk along the segment.
class ClosestPointsTest : public testing::Test {
protected:
    float Uniform(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(generator);
    }
    glm::vec3 Point(float range) {
        return {Uniform(-range, range), Uniform(-range, range), Uniform(-range, range)};
    }
    glm::quat Rotation() {
        // A rotation needs a unit quaternion, so the four random components are normalised.
        return glm::normalize(glm::quat(Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1)));
    }

    static constexpr int cases = 300;
    static constexpr int samples = 4000;
    std::mt19937 generator{12345};
};

TEST_F(ClosestPointsTest, SegmentToBoxMatchesADenseWalk) {
    for (int i = 0; i < cases; ++i) {
        const Box box{Point(1), {Uniform(0, 1.5f), Uniform(0, 1.5f), Uniform(0, 1.5f)}, Rotation()};
        const glm::vec3 a = Point(3);
        const glm::vec3 b = Point(3);
        float walked = std::numeric_limits<float>::infinity();
        // The bound is inclusive so that both ends are sampled, since the closest point is often
        // an end.
        for (int s = 0; s <= samples; ++s) {
            const glm::vec3 p = a + (b - a) * (static_cast<float>(s) / samples);
            walked = glm::min(walked, glm::distance(p, ClosestPointOnBox(box, p)));
        }
        const auto exact = ClosestPointsOfSegmentAndBox(box, a, b);
        const float sampleSpacing = glm::distance(a, b) / samples;
        ASSERT_LE(glm::sqrt(exact.distanceSquared), walked + 1e-4f) << "case " << i;
        // The walk can overshoot the true minimum, but by no more than one spacing, as moving
        // along the segment changes the distance by at most the length moved. A segment of length
        // 8 gives a spacing of 0.002.
        ASSERT_GE(glm::sqrt(exact.distanceSquared), walked - sampleSpacing - 1e-4f) << "case " << i;
        // The returned points must themselves lie at the returned distance.
        ASSERT_NEAR(glm::distance(exact.onSegment, exact.onBox), glm::sqrt(exact.distanceSquared), 1e-4f);
    }
}

TEST_F(ClosestPointsTest, SegmentToSegmentMatchesADenseWalk) {
    for (int i = 0; i < cases; ++i) {
        const glm::vec3 p0 = Point(2);
        const glm::vec3 p1 = i % 10 == 0 ? p0 : Point(2); // some degenerate segments too
        const glm::vec3 q0 = Point(2);
        // When i is a multiple of 70 both rules apply, and both segments shrink to points.
        const glm::vec3 q1 = i % 7 == 0 ? q0 + (p1 - p0) : Point(2); // and some parallel pairs
        float walked = std::numeric_limits<float>::infinity();
        for (int s = 0; s <= samples; ++s) {
            const glm::vec3 p = p0 + (p1 - p0) * (static_cast<float>(s) / samples);
            walked = glm::min(walked, glm::distance(p, ClosestPointOnSegment(p, q0, q1)));
        }
        const auto exact = ClosestPointsOfSegments(p0, p1, q0, q1);
        const float distance = glm::distance(exact.onFirst, exact.onSecond);
        ASSERT_LE(distance, walked + 1e-4f) << "case " << i;
        ASSERT_GE(distance, walked - glm::distance(p0, p1) / samples - 1e-4f) << "case " << i;
    }
}

} // namespace
} // namespace engine::physics::internal
