/*
 * Finds where a ray first enters a box, sphere or capsule, with the surface normal at that point.
 * Each shape works out an entry distance and a normal, and MakeHit applies the distance limit and
 * builds the hit. A ray that starts inside a shape misses it. The ray's direction must be unit
 * length: distances are then world lengths, and the sphere's equation relies on it.
 */
#include "engine/physics/RayCastShape.h"

#include "engine/physics/ClosestPoints.h"

#include <limits>

namespace engine::physics {
namespace {

constexpr float infiniteDistance = std::numeric_limits<float>::infinity();
// At or below this a direction component or a squared length counts as zero, which keeps it from
// being divided by.
constexpr float parallel = 1e-12f;

std::optional<RayHit> MakeHit(const Ray& ray, float distance, glm::vec3 normal, float maxDistance) {
    // Both ends of the range count: a hit at 0 or at exactly maxDistance is kept.
    if (distance < 0.0f || distance > maxDistance) {
        return std::nullopt;
    }
    return RayHit{0, ray.origin + ray.direction * distance, distance, normal};
}

// Entry distance of the ray into a sphere, assuming the origin is outside it.
std::optional<float> EntryIntoSphere(const Ray& ray, glm::vec3 center, float radius) {
    const glm::vec3 m = ray.origin - center;
    const float b = glm::dot(m, ray.direction);
    const float c = glm::dot(m, m) - radius * radius;
    // Solves t * t + 2 * b * t + c = 0 for the smaller t. With the centre 5 ahead and radius 1, b
    // is -5, c is 24 and the discriminant 1, so the entry is at 4. A positive b means the ray
    // leads away from the centre.
    const float discriminant = b * b - c;
    if (b > 0.0f || discriminant < 0.0f) {
        return std::nullopt;
    }
    // For an origin on the surface, rounding may give a tiny negative distance, which MakeHit
    // would reject; the clamp turns it into 0.
    return glm::max(-b - glm::sqrt(discriminant), 0.0f);
}

// The infinite default means no entry, and a real distance from an end cap is smaller than it.
struct SideEntry {
    float distance = infiniteDistance;
    glm::vec3 normal{0.0f};
};

// Entry through the round side of a capsule's cylinder, between its two end caps.
SideEntry EntryThroughCylinderSide(const Ray& ray, const Capsule& capsule) {
    const glm::vec3 axis = capsule.pointB - capsule.pointA;
    const float axisLengthSquared = glm::dot(axis, axis);
    // With both end points together there is no cylinder, and the end spheres alone decide.
    if (axisLengthSquared <= parallel) {
        return {};
    }
    const glm::vec3 unitAxis = axis / glm::sqrt(axisLengthSquared);
    const glm::vec3 m = ray.origin - capsule.pointA;
    // Taking away the parts along the axis leaves a flat problem, a ray against a circle. `dPerp`
    // is shorter than 1 unless the ray is square to the axis, so `a` stays in the equation.
    const glm::vec3 mPerp = m - unitAxis * glm::dot(m, unitAxis);
    const glm::vec3 dPerp = ray.direction - unitAxis * glm::dot(ray.direction, unitAxis);
    const float a = glm::dot(dPerp, dPerp);
    const float b = glm::dot(mPerp, dPerp);
    const float c = glm::dot(mPerp, mPerp) - capsule.radius * capsule.radius;
    const float discriminant = b * b - a * c;
    // A ray parallel to the axis cannot come in through the side, only through an end cap.
    if (a <= parallel || discriminant < 0.0f) {
        return {};
    }
    const float distance = (-b - glm::sqrt(discriminant)) / a;
    const glm::vec3 point = ray.origin + ray.direction * distance;
    // 0 is at pointA and 1 at pointB; an entry outside that range lies on the endless cylinder but
    // not on the capsule's side.
    const float along = glm::dot(point - capsule.pointA, axis) / axisLengthSquared;
    if (distance < 0.0f || along < 0.0f || along > 1.0f) {
        return {};
    }
    return {distance, glm::normalize(mPerp + dPerp * distance)};
}

} // namespace

// Slab test in the box's frame: the entry is the latest of the three slab entries.
std::optional<RayHit> RayCastShape(const Ray& ray, const Box& box, float maxDistance) {
    const glm::vec3 origin = internal::ToBoxLocal(box, ray.origin);
    // The conjugate undoes the rotation as long as the quaternion is unit length. Lengths are
    // kept, so distances found in the box's frame hold in the world too.
    const glm::vec3 direction = glm::conjugate(box.rotation) * ray.direction;
    float entry = -infiniteDistance;
    float exit = infiniteDistance;
    glm::vec3 localNormal{0.0f};
    for (int i = 0; i < 3; ++i) {
        const float h = box.halfExtents[i];
        if (glm::abs(direction[i]) <= parallel) {
            // A ray parallel to this pair of faces stays between them for its whole length or
            // never gets there.
            if (origin[i] < -h || origin[i] > h) {
                return std::nullopt;
            }
            continue;
        }
        // `near` is the face met first in the direction of travel. With h = 1, origin -3 and
        // direction 1, near is 2 and far is 4.
        const float near = ((direction[i] > 0.0f ? -h : h) - origin[i]) / direction[i];
        const float far = ((direction[i] > 0.0f ? h : -h) - origin[i]) / direction[i];
        if (near > entry) {
            entry = near;
            localNormal = glm::vec3(0.0f);
            localNormal[i] = direction[i] > 0.0f ? -1.0f : 1.0f;
        }
        exit = glm::min(exit, far);
    }
    // When entry exceeds exit, the ray has left one slab before entering another.
    if (entry > exit || entry < 0.0f) {
        return std::nullopt; // missed, or the origin is inside
    }
    return MakeHit(ray, entry, box.rotation * localNormal, maxDistance);
}

std::optional<RayHit> RayCastShape(const Ray& ray, const Sphere& sphere, float maxDistance) {
    // Ruling out a zero radius here also keeps the normal below from dividing by zero.
    if (sphere.radius <= 0.0f) {
        return std::nullopt;
    }
    const glm::vec3 m = ray.origin - sphere.center;
    if (glm::dot(m, m) < sphere.radius * sphere.radius) {
        return std::nullopt;
    }
    const auto entry = EntryIntoSphere(ray, sphere.center, sphere.radius);
    if (!entry) {
        return std::nullopt;
    }
    const glm::vec3 point = ray.origin + ray.direction * *entry;
    return MakeHit(ray, *entry, (point - sphere.center) / sphere.radius, maxDistance);
}

// A capsule is the union of a cylinder and two end spheres; the ray enters it where it first
// enters one of them (entries through the cylinder's flat ends lie inside the spheres).
std::optional<RayHit> RayCastShape(const Ray& ray, const Capsule& capsule, float maxDistance) {
    if (capsule.radius <= 0.0f) {
        return std::nullopt;
    }
    const glm::vec3 onAxis = internal::ClosestPointOnSegment(ray.origin, capsule.pointA, capsule.pointB);
    const glm::vec3 fromAxis = ray.origin - onAxis;
    // An origin outside the capsule is outside both end spheres too, as EntryIntoSphere requires.
    // One exactly on the surface goes on and can hit at distance 0.
    if (glm::dot(fromAxis, fromAxis) < capsule.radius * capsule.radius) {
        return std::nullopt;
    }
    SideEntry best = EntryThroughCylinderSide(ray, capsule);
    for (const glm::vec3 cap : {capsule.pointA, capsule.pointB}) {
        const auto entry = EntryIntoSphere(ray, cap, capsule.radius);
        if (entry && *entry < best.distance) {
            best.distance = *entry;
            best.normal = glm::normalize(ray.origin + ray.direction * *entry - cap);
        }
    }
    if (best.distance == infiniteDistance) {
        return std::nullopt;
    }
    return MakeHit(ray, best.distance, best.normal, maxDistance);
}

std::optional<RayHit> RayCastShape(const Ray& ray, const Shape& shape, float maxDistance) {
    return std::visit([&](const auto& s) { return RayCastShape(ray, s, maxDistance); }, shape);
}

} // namespace engine::physics
