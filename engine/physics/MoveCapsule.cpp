#include "engine/physics/MoveCapsule.h"

#include "engine/physics/Separation.h"

#include <limits>
#include <vector>

namespace engine::physics {
namespace {

// Contact normals steeper than this (as |y|) count as floor or ceiling, the rest as walls.
constexpr float sideNormalLimit = 0.1f;

CollisionFlags FlagFor(glm::vec3 normal) {
    if (normal.y > sideNormalLimit) {
        return CollisionFlags::Below;
    }
    if (normal.y < -sideNormalLimit) {
        return CollisionFlags::Above;
    }
    return CollisionFlags::Sides;
}

class Mover {
public:
    Mover(const Capsule& start, std::span<const Shape> shapes, const MoveSettings& moveSettings)
        : origin(start), obstacles(shapes), settings(moveSettings) {}

    MoveResult Move(glm::vec3 motion) {
        glm::vec3 offset{0.0f};
        if (!PushOut(offset, AxisContact::Allowed)) {
            return {offset, flags};
        }
        glm::vec3 remaining = motion;
        for (int step = 0; step < settings.maxSteps; ++step) {
            const float remainingLength = glm::length(remaining);
            if (remainingLength <= 0.0f) {
                break;
            }
            const float stepLength = glm::min(remainingLength, SafeStepLength(offset));
            const glm::vec3 stepMotion = remaining * (stepLength / remainingLength);
            glm::vec3 candidate = offset + stepMotion;
            stepNormals.clear();
            if (!PushOut(candidate, AxisContact::TakesStepBack)) {
                break;
            }
            offset = candidate;
            remaining = SlideAlongContacts(remaining - stepMotion);
        }
        return {offset, flags};
    }

private:
    // The capsule at `offset` is clear of everything; every obstacle is at least `nearest` away,
    // so moving by nearest + a share of the radius keeps the axis out of all of them.
    float SafeStepLength(glm::vec3 offset) const {
        const Capsule capsule = Translated(origin, offset);
        float nearest = std::numeric_limits<float>::infinity();
        for (const Shape& obstacle : obstacles) {
            nearest = glm::min(nearest, SeparationOf(capsule, obstacle).distance);
        }
        const float probe = glm::max(origin.radius * settings.stepFraction, minimumStep);
        return glm::max(nearest, 0.0f) + probe;
    }

    // What is left of the motion loses its parts into the surfaces just met.
    glm::vec3 SlideAlongContacts(glm::vec3 remaining) const {
        for (const glm::vec3 normal : stepNormals) {
            const float into = glm::dot(remaining, normal);
            if (into < 0.0f) {
                remaining -= normal * into;
            }
        }
        return remaining;
    }

    // Whether the push-out of a step may meet an obstacle reaching the capsule's axis. Only the
    // nearest points give a trustworthy way out; once the axis is inside a thin wall, the
    // shortest way out may be through it.
    enum class AxisContact { Allowed, TakesStepBack };

    // Pushes the capsule at `offset` out of every obstacle it overlaps, obstacle by obstacle,
    // for a few rounds. False when overlaps remain.
    bool PushOut(glm::vec3& offset, AxisContact axisContact) {
        for (int round = 0; round < settings.depenetrationRounds; ++round) {
            bool pushed = false;
            for (const Shape& obstacle : obstacles) {
                const Separation separation = SeparationOf(Translated(origin, offset), obstacle);
                if (axisContact == AxisContact::TakesStepBack && separation.distance <= -origin.radius) {
                    return false;
                }
                if (separation.distance < 0.0f) {
                    offset += separation.normal * (settings.contactOffset - separation.distance);
                    flags |= FlagFor(separation.normal);
                    stepNormals.push_back(separation.normal);
                    pushed = true;
                }
            }
            if (!pushed) {
                return true;
            }
        }
        return IsClear(offset);
    }

    bool IsClear(glm::vec3 offset) const {
        const Capsule capsule = Translated(origin, offset);
        for (const Shape& obstacle : obstacles) {
            if (SeparationOf(capsule, obstacle).distance < 0.0f) {
                return false;
            }
        }
        return true;
    }

    static constexpr float minimumStep = 1e-4f;

    Capsule origin;
    std::span<const Shape> obstacles;
    MoveSettings settings;
    CollisionFlags flags = CollisionFlags::None;
    std::vector<glm::vec3> stepNormals; // of the push-outs in the current step
};

} // namespace

MoveResult MoveCapsule(const Capsule& capsule, glm::vec3 motion, std::span<const Shape> obstacles,
                       const MoveSettings& settings) {
    return Mover(capsule, obstacles, settings).Move(motion);
}

} // namespace engine::physics
