/*
 * Builds a character's look, body and motion from plain inputs and keeps no state between calls.
 * IdentityFor chooses face, hair and skin; Body turns that choice into parts tagged with a limb
 * and a colour role. PoseOf turns time and walking speed into angles, LimbMatrix makes a matrix
 * for one limb from them, and Color resolves a part's role, so a caller combines the results part
 * by part.
 */
#include "frontend/scene/CharacterRig.h"

#include "engine/Animator.h"
#include "frontend/image/FaceSheet.h"
#include "frontend/style/BodyMetrics.h"
#include "frontend/style/NameHash.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

namespace frontend {
namespace {

// IdentityFor takes the hash modulo the table size, so adding, removing or reordering entries
// changes the hair of existing characters.
constexpr std::array<glm::vec3, 8> hairColors{{
    {0.08f, 0.06f, 0.05f}, // black
    {0.35f, 0.2f, 0.1f},   // brown
    {0.9f, 0.75f, 0.4f},   // blonde
    {0.7f, 0.25f, 0.1f},   // red
    {0.5f, 0.3f, 0.18f},   // chestnut
    {0.95f, 0.5f, 0.7f},   // pink
    {0.3f, 0.45f, 0.85f},  // blue
    {0.85f, 0.85f, 0.88f}, // silver
}};

constexpr std::array<glm::vec3, 5> skinTones{{
    {0.98f, 0.84f, 0.72f},
    {0.94f, 0.76f, 0.62f},
    {0.8f, 0.6f, 0.45f},
    {0.6f, 0.42f, 0.3f},
    {0.42f, 0.28f, 0.2f},
}};

constexpr float walkCyclesPerSecond = 1.8f;

// The calls apply to a point from last to first: the pivot moves to the origin, the point swings
// about X, tilts about Z and moves back, so the pivot itself stays in place.
glm::mat4 AboutPivot(glm::vec3 pivot, float degreesX, float degreesZ) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), pivot);
    m = glm::rotate(m, glm::radians(degreesZ), glm::vec3(0, 0, 1));
    m = glm::rotate(m, glm::radians(degreesX), glm::vec3(1, 0, 0));
    return glm::translate(m, -pivot);
}

StylePart Part(MeshShape shape, glm::vec3 offset, glm::vec3 scale, PaletteRole role, Limb limb = Limb::None) {
    return {shape, offset, scale, role, {}, limb};
}

} // namespace

CharacterIdentity CharacterRig::IdentityFor(std::string_view name, int index) {
    // The index keeps namesakes apart: two characters called Guard are hashed as Guard#0 and
    // Guard#1.
    const std::uint32_t hash = NameHash(std::string(name) + "#" + std::to_string(index));
    CharacterIdentity identity;
    // Each choice shifts the hash by a different amount, so face, hair and skin do not change in
    // step.
    identity.face = static_cast<int>((hash >> 2) % FaceSheet::faceCount);
    identity.hairStyle = static_cast<int>((hash >> 7) % hairStyleCount);
    identity.hair = hairColors[(hash >> 11) % hairColors.size()];
    identity.skin = skinTones[(hash >> 17) % skinTones.size()];
    return identity;
}

RigPose CharacterRig::PoseOf(const engine::Animator& animator, double seconds) {
    const float walk = std::clamp(animator.GetFloat("velocity"), 0.0f, 1.0f);
    // The wrap to one cycle happens in double, before the cast, because a float would lose the
    // fraction once seconds grow large and the walk would jerk.
    const float phase =
        static_cast<float>(std::fmod(seconds * walkCyclesPerSecond, 1.0)) * glm::two_pi<float>();
    RigPose pose;
    pose.armSwingDegrees = 35.0f * walk * std::sin(phase);
    pose.legSwingDegrees = 30.0f * walk * std::sin(phase);
    // At full walk the body is highest when the limbs pass each other, twice a cycle. Standing,
    // the halved phase runs from 0 to pi, so its sine starts and ends at 0 and does not jump at
    // the wrap.
    pose.bob = 0.03f * walk * std::abs(std::cos(phase)) + 0.006f * std::sin(phase * 0.5f) * (1.0f - walk);
    return pose;
}

glm::mat4 CharacterRig::LimbMatrix(Limb limb, const RigPose& pose) {
    const glm::mat4 lift = glm::translate(glm::mat4(1.0f), {0, pose.bob, 0});
    switch (limb) {
    case Limb::None:
        return lift;
    // The 6 degree tilt holds the arms away from the torso, with opposite signs on the two sides.
    case Limb::LeftArm:
        return lift * AboutPivot(body::leftShoulder, -pose.armSwingDegrees, 6.0f);
    case Limb::RightArm:
        return lift * AboutPivot(body::rightShoulder, pose.armSwingDegrees, -6.0f);
    // The legs leave out the lift, so the feet stay on the ground while the rest of the body bobs.
    case Limb::LeftLeg:
        return AboutPivot(body::leftHip, pose.legSwingDegrees, 0.0f);
    case Limb::RightLeg:
        return AboutPivot(body::rightHip, -pose.legSwingDegrees, 0.0f);
    }
    return lift;
}

StyleParts CharacterRig::Body(const CharacterIdentity& identity) {
    using S = MeshShape;
    using R = PaletteRole;
    const float headY = body::headCentreY;
    StyleParts parts{
        Part(S::Capsule, {0, 1.24f, 0}, {0.4f, 0.6f, 0.24f}, R::Skin),
        Part(S::Cylinder, {0, 1.57f, 0}, {0.11f, 0.1f, 0.11f}, R::Skin),
        Part(S::Sphere, {0, headY, 0}, glm::vec3(body::headRadius * 2), R::Skin),
        Part(S::Box, {0, 0.95f, 0}, {0.36f, 0.12f, 0.22f}, R::Skin),
    };
    for (const auto& [x, arm, leg] :
         {std::tuple{1.0f, Limb::LeftArm, Limb::LeftLeg}, {-1.0f, Limb::RightArm, Limb::RightLeg}}) {
        // The arm spans heights 0.93 to 1.47 and ends at the shoulder pivot, so it swings without
        // parting from the torso. The leg below ends at the hip pivot, 0.95, in the same way.
        parts.push_back(Part(S::Capsule, {0.27f * x, 1.2f, 0}, {0.12f, 0.54f, 0.12f}, R::Skin, arm));
        parts.push_back(Part(S::Sphere, {0.27f * x, 0.92f, 0}, glm::vec3(0.11f), R::Skin, arm));
        parts.push_back(Part(S::Capsule, {0.1f * x, 0.53f, 0}, {0.15f, 0.84f, 0.15f}, R::Skin, leg));
        parts.push_back(Part(S::Box, {0.1f * x, 0.05f, 0.04f}, {0.11f, 0.08f, 0.22f}, R::Skin, leg));
    }
    // Hair: a cap over the top and back of the head, and the style's extra.
    parts.push_back(Part(S::Sphere, {0, headY + 0.05f, -0.025f}, {0.37f, 0.3f, 0.36f}, R::Hair));
    // Style 0, and any value outside 1 to 3, keeps just the cap.
    switch (identity.hairStyle) {
    case 1:
        parts.push_back(Part(S::Box, {0, headY - 0.14f, -0.09f}, {0.34f, 0.34f, 0.14f}, R::Hair));
        break;
    case 2:
        parts.push_back(Part(S::Sphere, {0, headY - 0.02f, -0.21f}, {0.12f, 0.26f, 0.12f}, R::Hair));
        break;
    case 3:
        for (const float x : {-0.13f, 0.0f, 0.13f}) {
            parts.push_back(Part(S::Sphere, {x, headY + 0.1f, -0.05f}, glm::vec3(0.16f), R::Hair));
        }
        break;
    default:
        break;
    }
    return parts;
}

glm::mat4 CharacterRig::FaceMatrix() {
    // The decal sits 0.004 in front of the head sphere, which would otherwise cover the middle of
    // the face.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), {0, body::headCentreY - 0.01f, body::headRadius + 0.004f});
    m = glm::rotate(m, glm::pi<float>(), glm::vec3(0, 1, 0));
    return glm::scale(m, glm::vec3(0.27f));
}

glm::vec3 CharacterRig::Color(PaletteRole role, const Palette& palette, const CharacterIdentity& identity) {
    switch (role) {
    case PaletteRole::Primary:
        return palette.primary;
    case PaletteRole::Secondary:
        return palette.secondary;
    case PaletteRole::Accent:
        return palette.accent;
    case PaletteRole::Skin:
        return identity.skin;
    case PaletteRole::Hair:
        return identity.hair;
    case PaletteRole::Dark:
        return {0.1f, 0.1f, 0.12f};
    case PaletteRole::Light:
        return {0.95f, 0.95f, 0.93f};
    case PaletteRole::Gold:
        return {0.95f, 0.76f, 0.22f};
    }
    return palette.primary;
}

} // namespace frontend
