/*
 * Converts between Euler angles and quaternions, and resolves a transform's place in the world by
 * walking its chain of parents. Only local values are stored, so world reads combine them up to
 * the root on each call and world writes are converted into the parent's space before being
 * stored. Each link is kept on both sides, as the child's parent pointer and the parent's child
 * list, and re-parenting updates the two together. The upward walks end at a null parent, so they
 * rely on the hierarchy having no cycles.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// fmod keeps the sign of its input, so negative results are shifted up one turn: -90 becomes 270.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // Values a hair below 360 come from rounding; they read better as 0.
    return wrapped >= 359.9995f ? 0.0f : wrapped;
}

} // namespace

namespace detail {

// The product of the Y, X and Z quaternions written out; glm::quat takes w first, then x, y, z.
glm::quat QuatOfHalfAngles(glm::vec3 half) {
    const SinCos x = SinCosOf(half.x);
    const SinCos y = SinCosOf(half.y);
    const SinCos z = SinCosOf(half.z);
    return glm::quat(y.c * x.c * z.c + y.s * x.s * z.s, y.c * x.s * z.c + y.s * x.c * z.s,
                     y.s * x.c * z.c - y.c * x.s * z.s, y.c * x.c * z.s - y.s * x.s * z.c);
}

} // namespace detail

glm::vec3 QuatToEuler(glm::quat q) {
    // The matrix of Ry * Rx * Rz; solve for the three angles from its entries.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the entry slightly past 1, where asin would return NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With X at ±90 degrees, Y and Z turn about the same axis and only their combination is
        // known. Z stays 0 and Y takes all of it: (90, 50, 20) reads back as (90, 30, 0).
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

glm::vec3 Transform::localEulerAngles() const {
    return QuatToEuler(ownRotation);
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    SetLocalRotation(EulerToQuat(degrees));
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), ownPosition) * glm::mat4_cast(ownRotation) *
                      glm::scale(glm::mat4(1.0f), ownScale);
    return parentTransform ? parentTransform->LocalToWorldMatrix() * local : local;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

// The own position is already in the parent's space, so the walk starts at the parent. The
// *UnderParent helpers dereference the parent and must not be called on a root.
glm::vec3 Transform::PositionUnderParent() const {
    return parentTransform->TransformPoint(ownPosition);
}

void Transform::SetPositionUnderParent(glm::vec3 world) {
    SetLocalPosition(parentTransform->InverseTransformPoint(world));
}

glm::quat Transform::RotationUnderParent() const {
    return parentTransform->rotation() * ownRotation;
}

void Transform::SetRotationUnderParent(glm::quat world) {
    SetLocalRotation(glm::inverse(parentTransform->rotation()) * world);
}

glm::vec3 Transform::eulerAngles() const {
    return QuatToEuler(rotation());
}

void Transform::SetEulerAngles(glm::vec3 degrees) {
    SetRotation(EulerToQuat(degrees));
}

// Multiplies per axis and ignores rotations, so it cannot express the shear of a rotated child
// under a non-uniform scale.
glm::vec3 Transform::ScaleUnderParent() const {
    return parentTransform->lossyScale() * ownScale;
}

void Transform::SetPositionAndRotation(glm::vec3 world, glm::quat worldRotation) {
    SetPosition(world);
    SetRotation(worldRotation);
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    // Each level's scale, rotation and translation in turn: the same map as LocalToWorldMatrix()
    // (shear from a rotated child of a non-uniformly scaled parent included) without building
    // and multiplying a matrix per level.
    glm::vec3 point = local;
    // A local origin at (1, 0, 0) under a root at (10, 0, 0) with scale 2 goes to (1, 0, 0), then
    // to (12, 0, 0).
    for (const Transform* t = this; t; t = t->parentTransform) {
        point = t->ownPosition + t->ownRotation * (t->ownScale * point);
    }
    return point;
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(glm::vec3 local) const {
    return rotation() * local;
}

void Transform::LookAt(glm::vec3 worldTarget, glm::vec3 worldUp) {
    const glm::vec3 direction = worldTarget - position();
    // A target this close gives no usable direction to normalize, so the rotation is kept.
    if (glm::length(direction) < 1e-6f) {
        return;
    }
    // quatLookAtLH looks along +Z, matching this engine's forward axis.
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // IsChildOf also climbs through indirect parents, so hanging a transform below its own
    // descendant is refused; the resulting cycle would make the upward walks endless.
    if (newParent == parentTransform || newParent == this || (newParent && newParent->IsChildOf(*this))) {
        return;
    }
    // The world values must be read before detaching, as they depend on the old parent.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    DetachFromParent();
    parentTransform = newParent;
    ++version;
    if (newParent) {
        newParent->children.push_back(this);
    }
    // The setters now convert through the new parent. For scale, a world value of 3 under a parent
    // scale of 2 is stored as 1.5. Without this step the local values stay and the object may jump
    // in the world.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
        SetLocalScale(worldScale / parentScale);
    }
    owner->OnParentChanged();
}

void Transform::DetachFromParent() {
    if (!parentTransform) {
        return;
    }
    auto& siblings = parentTransform->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parentTransform = nullptr;
    ++version;
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children[static_cast<size_t>(index)] : nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parentTransform) {
        return 0;
    }
    const auto& siblings = parentTransform->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// Each name is matched against direct children only. If a matching child lacks the rest of the
// path, later siblings of the same name are still tried.
Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children) {
        if (child->gameObject().name == head) {
            if (slash == std::string_view::npos) {
                return child;
            }
            if (Transform* found = child->Find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parentTransform) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parentTransform) {
        t = t->parentTransform;
    }
    return *t;
}

} // namespace engine
