#pragma once
// Reads the engine's scene into a SceneFrame: the first active camera that draws the screen (or
// a given camera, for the picture it draws), the fog of the render
// settings, every enabled mesh renderer on an active object, and the procedural characters
// (see CharacterRig). Mesh renderers resolve their model this way:
//   - MeshKind::Named: `meshName` is a primitive ("box", "sphere", "cylinder", "capsule",
//     "cone", "plane", "quad") or a name of the style table; failing that the object's name
//     is tried; an unknown name draws a box, so nothing vanishes silently.
//   - Any other kind draws its primitive with its material, except that a renderer with a
//     plain white, untextured material on an object whose name the style table knows (a dress
//     piece made before pieces had looks of their own) gets that look.
// Nothing is assumed to exist: a scene without a camera, characters or meshes still collects.

#include "frontend/scene/SceneFrame.h"

namespace engine {
class Camera;
class Engine;
} // namespace engine

namespace frontend {

class SceneCollector {
public:
    // `aspect` is width over height of the target; `seconds` drives the walk cycles.
    [[nodiscard]] static SceneFrame Collect(engine::Engine& engine, float aspect, double seconds);
    // The scene as `camera` sees it.
    [[nodiscard]] static SceneFrame CollectFrom(engine::Engine& engine, const engine::Camera& camera,
                                                float aspect, double seconds);
};

} // namespace frontend
