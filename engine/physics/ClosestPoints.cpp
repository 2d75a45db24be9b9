#include "engine/physics/ClosestPoints.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine::physics::internal {
namespace {

constexpr float tinyLengthSquared = 1e-12f;
// Below this share of a*e the segments count as parallel and s is picked, not solved for.
constexpr float parallelTolerance = 1e-6f;

float DistanceSquaredToLocalBox(glm::vec3 local, glm::vec3 halfExtents) {
    const glm::vec3 outside = local - glm::clamp(local, -halfExtents, halfExtents);
    return glm::dot(outside, outside);
}

// On an interval where each coordinate of the segment stays on one side of the box's slab,
// the squared distance is a quadratic in t; returns its minimiser within [t0, t1].
float MinimiseOnPiece(glm::vec3 a, glm::vec3 d, glm::vec3 h, float t0, float t1) {
    const float tMid = 0.5f * (t0 + t1);
    float slope = 0.0f;     // sum of u_i * d_i over the axes outside their slab
    float curvature = 0.0f; // sum of d_i * d_i over the same axes
    for (int i = 0; i < 3; ++i) {
        const float coordinate = a[i] + tMid * d[i];
        const float face = coordinate > h[i] ? h[i] : (coordinate < -h[i] ? -h[i] : coordinate);
        if (face != coordinate) {
            slope += (a[i] - face) * d[i];
            curvature += d[i] * d[i];
        }
    }
    if (curvature <= tinyLengthSquared) {
        return tMid;
    }
    return std::clamp(-slope / curvature, t0, t1);
}

// Insertion sort of the first `count` values; there are at most eight.
void SortAscending(std::array<float, 8>& values, std::size_t count) {
    for (std::size_t i = 1; i < count; ++i) {
        for (std::size_t j = i; j > 0 && values[j] < values[j - 1]; --j) {
            std::swap(values[j], values[j - 1]);
        }
    }
}

} // namespace

float ClosestParameterOnSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
    const glm::vec3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    if (lengthSquared <= tinyLengthSquared) {
        return 0.0f;
    }
    return std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f);
}

glm::vec3 ClosestPointOnSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
    return a + (b - a) * ClosestParameterOnSegment(p, a, b);
}

// Minimises |p0 + s*d1 - (q0 + t*d2)|^2 over the unit square: solve the unconstrained
// stationary point, then clamp one parameter and re-solve the other.
SegmentPoints ClosestPointsOfSegments(glm::vec3 p0, glm::vec3 p1, glm::vec3 q0, glm::vec3 q1) {
    const glm::vec3 d1 = p1 - p0;
    const glm::vec3 d2 = q1 - q0;
    const glm::vec3 r = p0 - q0;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= tinyLengthSquared && e <= tinyLengthSquared) {
        return {p0, q0};
    }
    if (a <= tinyLengthSquared) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= tinyLengthSquared) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denominator = a * e - b * b;
            s = denominator > parallelTolerance * a * e
                    ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f)
                    : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return {p0 + d1 * s, q0 + d2 * t};
}

glm::vec3 ToBoxLocal(const Box& box, glm::vec3 world) {
    return glm::conjugate(box.rotation) * (world - box.center);
}

glm::vec3 FromBoxLocal(const Box& box, glm::vec3 local) {
    return box.center + box.rotation * local;
}

glm::vec3 ClosestPointOnBox(const Box& box, glm::vec3 p) {
    const glm::vec3 local = ToBoxLocal(box, p);
    return FromBoxLocal(box, glm::clamp(local, -box.halfExtents, box.halfExtents));
}

SegmentBoxPoints ClosestPointsOfSegmentAndBox(const Box& box, glm::vec3 a, glm::vec3 b) {
    const glm::vec3 h = box.halfExtents;
    const glm::vec3 la = ToBoxLocal(box, a);
    const glm::vec3 d = ToBoxLocal(box, b) - la;

    // Where the segment crosses one of the six face planes, sorted: the pieces in between.
    std::array<float, 8> cuts{};
    std::size_t cutCount = 0;
    cuts[cutCount++] = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.0f) {
            continue;
        }
        for (const float face : {-h[i], h[i]}) {
            const float t = (face - la[i]) / d[i];
            if (t > 0.0f && t < 1.0f) {
                cuts[cutCount++] = t;
            }
        }
    }
    cuts[cutCount++] = 1.0f;
    SortAscending(cuts, cutCount);

    float bestT = 0.0f;
    float bestDistanceSquared = DistanceSquaredToLocalBox(la, h);
    for (std::size_t piece = 0; piece + 1 < cutCount && bestDistanceSquared > 0.0f; ++piece) {
        const float t = MinimiseOnPiece(la, d, h, cuts[piece], cuts[piece + 1]);
        const float distanceSquared = DistanceSquaredToLocalBox(la + d * t, h);
        if (distanceSquared < bestDistanceSquared) {
            bestDistanceSquared = distanceSquared;
            bestT = t;
        }
    }
    const glm::vec3 localOnSegment = la + d * bestT;
    const glm::vec3 localOnBox = glm::clamp(localOnSegment, -h, h);
    return {a + (b - a) * bestT, FromBoxLocal(box, localOnBox), bestDistanceSquared};
}

glm::vec3 AnyPerpendicular(glm::vec3 direction) {
    if (glm::dot(direction, direction) <= tinyLengthSquared) {
        return {1.0f, 0.0f, 0.0f};
    }
    // Cross with the world axis least aligned with the direction.
    const glm::vec3 magnitude = glm::abs(direction);
    glm::vec3 axis{0.0f};
    if (magnitude.x <= magnitude.y && magnitude.x <= magnitude.z) {
        axis.x = 1.0f;
    } else if (magnitude.y <= magnitude.z) {
        axis.y = 1.0f;
    } else {
        axis.z = 1.0f;
    }
    return glm::normalize(glm::cross(direction, axis));
}

} // namespace engine::physics::internal
