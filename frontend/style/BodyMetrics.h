#pragma once
// The proportions of the procedural character, in its own space (feet at y = 0, facing +Z).
// Dress pieces are modelled around the slot anchors the character places them at, so they
// sit on this body.

#include <glm/glm.hpp>

namespace frontend::body {

inline constexpr float headCentreY = 1.72f;
inline constexpr float headRadius = 0.17f;
inline constexpr glm::vec3 leftShoulder{0.27f, 1.47f, 0.0f};
inline constexpr glm::vec3 rightShoulder{-0.27f, 1.47f, 0.0f};
inline constexpr glm::vec3 leftHip{0.1f, 0.95f, 0.0f};
inline constexpr glm::vec3 rightHip{-0.1f, 0.95f, 0.0f};

// Where the character holds each slot's piece (the piece's own origin).
inline constexpr glm::vec3 headAnchor{0.0f, 1.75f, 0.0f};
inline constexpr glm::vec3 clothesAnchor{0.0f, 1.25f, 0.0f};
inline constexpr glm::vec3 bottomsAnchor{0.0f, 0.75f, 0.0f};
inline constexpr glm::vec3 feetAnchor{0.0f, 0.08f, 0.0f};
inline constexpr glm::vec3 accessoriesAnchor{0.0f, 1.45f, 0.18f};

} // namespace frontend::body
