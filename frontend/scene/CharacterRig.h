#pragma once
// The procedural character: a body of primitives (BodyMetrics), a face from the face sheet,
// hair, and a pose from its animator. Every object with an Animator is drawn as a character
// unless it has a child named "Body" with a mesh of its own. What the animator's "velocity"
// says (0 standing .. 1 full walk) swings the arms and legs; dress pieces on limbs swing along.
//
// Who looks how (face, hair, skin) comes from the character's name and its place among the
// scene's characters, so the same scene shows the same people on every run. A child named
// "Hair" with a mesh renderer gives the hair its material colour; one named "Face" replaces
// the built-in face (its material picks the cell of the face sheet).

#include "frontend/style/StylePart.h"

#include <glm/glm.hpp>
#include <string_view>

namespace engine {
class Animator;
}

namespace frontend {

struct CharacterIdentity {
    int face = 0;
    int hairStyle = 0; // 0 short, 1 long, 2 ponytail, 3 curls
    glm::vec3 hair{0.2f, 0.12f, 0.08f};
    glm::vec3 skin{0.94f, 0.76f, 0.62f};
};

struct RigPose {
    float armSwingDegrees = 0.0f; // left arm forward when positive; the right one opposite
    float legSwingDegrees = 0.0f; // left leg back when positive; the right one opposite
    float bob = 0.0f;             // vertical offset of the whole body
};

class CharacterRig {
public:
    static constexpr int hairStyleCount = 4;

    [[nodiscard]] static CharacterIdentity IdentityFor(std::string_view name, int index);
    [[nodiscard]] static RigPose PoseOf(const engine::Animator& animator, double seconds);
    // The limb's pose in the character's space (identity for Limb::None).
    [[nodiscard]] static glm::mat4 LimbMatrix(Limb limb, const RigPose& pose);
    // The body and hair, without the face.
    [[nodiscard]] static StyleParts Body(const CharacterIdentity& identity);
    // Where the face decal sits in the character's space (a Quad turned to face +Z).
    [[nodiscard]] static glm::mat4 FaceMatrix();

    // The colour of a palette role on this character.
    [[nodiscard]] static glm::vec3 Color(PaletteRole role, const Palette& palette,
                                         const CharacterIdentity& identity);
};

} // namespace frontend
