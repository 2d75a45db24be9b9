#pragma once
// Position, rotation and scale of a game object, relative to its parent (local) or to the
// world. Axes: +X right, +Y up, +Z forward; a positive yaw turns forward towards +X.

#include "engine/Handle.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Rotation from Euler angles in degrees, applied Z, then X, then Y (yaw last). Inline: a turn
// about the up axis alone, by far the most common, is worked out here without a call.
[[nodiscard]] inline glm::quat EulerToQuat(glm::vec3 degrees);
// Euler angles in degrees, each in [0, 360), of a rotation built as EulerToQuat does.
[[nodiscard]] glm::vec3 QuatToEuler(glm::quat rotation);

class Transform : public Object {
public:
    explicit Transform(GameObject& owner) : owner(&owner) {}

    [[nodiscard]] GameObject& gameObject() const { return *owner; }

    // Local space.
    [[nodiscard]] const glm::vec3& localPosition() const { return ownPosition; }
    void SetLocalPosition(glm::vec3 local) { Store(ownPosition, local); }
    [[nodiscard]] const glm::quat& localRotation() const { return ownRotation; }
    void SetLocalRotation(glm::quat local) { Store(ownRotation, local); }
    [[nodiscard]] const glm::vec3& localScale() const { return ownScale; }
    void SetLocalScale(glm::vec3 local) { Store(ownScale, local); }
    // Grows with every change of the local position, rotation or scale and of the parent, so a
    // cache of something worked out from this transform and its ancestors (a world shape) knows
    // it is still good when each of their versions is the one it was built at. Writing the value
    // a field already holds (bit for bit) is no change: a camera set to where it stands each
    // frame keeps its version.
    [[nodiscard]] std::uint64_t Version() const { return version; }

    [[nodiscard]] glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    // World space. A root's world placement is its local one, read without a call.
    [[nodiscard]] glm::vec3 position() const { return parentTransform ? PositionUnderParent() : ownPosition; }
    void SetPosition(glm::vec3 world) {
        if (parentTransform) {
            SetPositionUnderParent(world);
        } else {
            SetLocalPosition(world);
        }
    }
    [[nodiscard]] glm::quat rotation() const { return parentTransform ? RotationUnderParent() : ownRotation; }
    void SetRotation(glm::quat world) {
        if (parentTransform) {
            SetRotationUnderParent(world);
        } else {
            SetLocalRotation(world);
        }
    }
    [[nodiscard]] glm::vec3 eulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    [[nodiscard]] glm::vec3 lossyScale() const { return parentTransform ? ScaleUnderParent() : ownScale; }
    void SetPositionAndRotation(glm::vec3 world, glm::quat worldRotation);

    [[nodiscard]] glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    [[nodiscard]] glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    [[nodiscard]] glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    [[nodiscard]] glm::mat4 LocalToWorldMatrix() const;
    [[nodiscard]] glm::mat4 WorldToLocalMatrix() const;
    [[nodiscard]] glm::vec3 TransformPoint(glm::vec3 local) const;
    [[nodiscard]] glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    [[nodiscard]] glm::vec3 TransformDirection(glm::vec3 local) const;

    void Translate(glm::vec3 worldOffset) { SetPosition(position() + worldOffset); }
    // A turn is a change: no comparison with the old rotation on this per-frame path.
    void Rotate(glm::vec3 eulerDegrees) {
        ownRotation = ownRotation * EulerToQuat(eulerDegrees);
        ++version;
    }
    void LookAt(glm::vec3 worldTarget, glm::vec3 worldUp = glm::vec3(0, 1, 0));

    // Hierarchy.
    [[nodiscard]] Transform* parent() const { return parentTransform; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    [[nodiscard]] int childCount() const { return static_cast<int>(children.size()); }
    [[nodiscard]] Transform* GetChild(int index) const;
    [[nodiscard]] const std::vector<Transform*>& Children() const { return children; }
    [[nodiscard]] int GetSiblingIndex() const;
    // Finds a descendant by name, or by a path of names separated by '/'.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;
    [[nodiscard]] Transform& root();

private:
    friend class Engine;
    [[nodiscard]] glm::vec3 PositionUnderParent() const;
    [[nodiscard]] glm::quat RotationUnderParent() const;
    [[nodiscard]] glm::vec3 ScaleUnderParent() const;
    void SetPositionUnderParent(glm::vec3 world);
    void SetRotationUnderParent(glm::quat world);
    void DetachFromParent();
    template <class T> void Store(T& field, const T& value) {
        if (std::memcmp(&field, &value, sizeof(T)) != 0) {
            field = value;
            ++version;
        }
    }

    GameObject* owner;
    glm::vec3 ownPosition{0.0f};
    glm::quat ownRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 ownScale{1.0f};
    std::uint64_t version = 0;
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
};

namespace detail {
struct SinCos {
    float s;
    float c;
};

// No sine or cosine is worked out for an angle of 0 (an axis that does not turn).
[[nodiscard]] inline SinCos SinCosOf(float radians) {
    if (radians == 0.0f) {
        return {0.0f, 1.0f};
    }
    SinCos result{};
    ::sincosf(radians, &result.s, &result.c); // one range reduction for both, same values
    return result;
}

// The rotation of EulerToQuat from half angles in radians that turn about more than the up axis.
[[nodiscard]] glm::quat QuatOfHalfAngles(glm::vec3 half);
} // namespace detail

inline glm::quat EulerToQuat(glm::vec3 degrees) {
    // Ry * Rx * Rz multiplied out on the half angles: no quaternion products, and no sine or
    // cosine for an axis that does not turn (a per-frame spin about one axis is the common call).
    const glm::vec3 half = glm::radians(degrees) * 0.5f;
    if (half.x != 0.0f || half.z != 0.0f) {
        return detail::QuatOfHalfAngles(half);
    }
    const detail::SinCos y = detail::SinCosOf(half.y);
    return glm::quat(y.c, 0.0f, y.s, 0.0f);
}

} // namespace engine
