#pragma once
// One primitive of a procedural model (a dress piece, a prop, a body): a shape placed in the
// model's space, coloured by a role of the palette, optionally riding on a limb so it swings
// with the walk.

#include "frontend/mesh/MeshShape.h"

#include <glm/glm.hpp>
#include <vector>

namespace frontend {

enum class PaletteRole { Primary, Secondary, Accent, Skin, Hair, Dark, Light, Gold };

// Which limb a part moves with; the pivots are the character's shoulders and hips.
enum class Limb { None, LeftArm, RightArm, LeftLeg, RightLeg };

struct Palette {
    glm::vec3 primary{0.8f};
    glm::vec3 secondary{0.5f};
    glm::vec3 accent{0.2f};

    [[nodiscard]] bool operator==(const Palette&) const = default;
};

struct StylePart {
    MeshShape shape = MeshShape::Box;
    glm::vec3 offset{0.0f}; // centre in the model's space
    glm::vec3 scale{1.0f};  // of the unit shape
    PaletteRole role = PaletteRole::Primary;
    glm::vec3 eulerDegrees{0.0f}; // rotation of the shape about its centre
    Limb limb = Limb::None;

    [[nodiscard]] bool operator==(const StylePart&) const = default;
};

using StyleParts = std::vector<StylePart>;

} // namespace frontend
