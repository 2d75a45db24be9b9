#pragma once
// The procedural shapes the renderer builds. Sizes follow the common engine habits, so scene
// data scales them the way a designer expects:
//   Box       1 x 1 x 1, centred
//   Sphere    diameter 1, centred
//   Cylinder  diameter 1, height 2, centred, capped
//   Capsule   diameter 1, height 2 (caps included), centred
//   Cone      base diameter 1 at y = -0.5, apex at y = +0.5
//   Plane     10 x 10 on XZ, facing +Y
//   Quad      1 x 1 on XY, facing -Z (towards a camera looking along +Z)

namespace frontend {

enum class MeshShape { Box, Sphere, Cylinder, Capsule, Cone, Plane, Quad };

inline constexpr int meshShapeCount = 7;

} // namespace frontend
