#pragma once
// Draws a procedural mesh on its object with a material. Switching the component off
// (SetEnabled(false)) hides the mesh and nothing else: its colliders and children stay.

#include "engine/Component.h"
#include "engine/render/Material.h"

#include <string>

namespace engine {

// The meshes the renderer can build without art files; Named ones by `meshName`.
enum class MeshKind { Cube, Sphere, Capsule, Cylinder, Plane, Quad, Named };

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshKind mesh, Material material = {})
        : mesh(mesh), material(std::move(material)) {}

    MeshKind mesh = MeshKind::Cube;
    std::string meshName; // for MeshKind::Named: which procedural model (e.g. a dress piece)
    // For a dress piece: its theme and slot as the game names them ("SquidGame", "Head"), set
    // by the builder that makes it, so drawing need not read them out of names. Empty otherwise.
    std::string pieceTheme;
    std::string pieceSlot;
    Material material;
    bool castShadows = true;
};

} // namespace engine
