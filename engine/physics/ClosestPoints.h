#pragma once
// Closest points between points, segments and boxes; the base of the overlap, separation and
// ray tests. Segments are given by their two end points.

#include "engine/physics/Box.h"

#include <glm/glm.hpp>

namespace engine::physics::internal {

// Parameter in [0, 1] of the point of segment a-b nearest to p.
[[nodiscard]] float ClosestParameterOnSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b);
[[nodiscard]] glm::vec3 ClosestPointOnSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b);

struct SegmentPoints {
    glm::vec3 onFirst{0.0f};
    glm::vec3 onSecond{0.0f};
};
// Nearest pair of points of segments p0-p1 and q0-q1 (any one pair when they are parallel).
[[nodiscard]] SegmentPoints ClosestPointsOfSegments(glm::vec3 p0, glm::vec3 p1, glm::vec3 q0, glm::vec3 q1);

// World point to the box's local frame (centre at the origin, axes aligned) and back.
[[nodiscard]] glm::vec3 ToBoxLocal(const Box& box, glm::vec3 world);
[[nodiscard]] glm::vec3 FromBoxLocal(const Box& box, glm::vec3 local);

// The point of the (solid) box nearest to p; p itself when p is inside.
[[nodiscard]] glm::vec3 ClosestPointOnBox(const Box& box, glm::vec3 p);

struct SegmentBoxPoints {
    glm::vec3 onSegment{0.0f};
    glm::vec3 onBox{0.0f};
    float distanceSquared = 0.0f; // 0 when the segment touches or crosses the box
};
// Nearest pair of points of segment a-b and the solid box. Exact: the squared distance along the
// segment is a piecewise quadratic whose pieces end where the segment crosses a face plane.
[[nodiscard]] SegmentBoxPoints ClosestPointsOfSegmentAndBox(const Box& box, glm::vec3 a, glm::vec3 b);

// A unit vector perpendicular to `direction` (any unit vector when it is zero), chosen the same
// way every time.
[[nodiscard]] glm::vec3 AnyPerpendicular(glm::vec3 direction);

} // namespace engine::physics::internal
