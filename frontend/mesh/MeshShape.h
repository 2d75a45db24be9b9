#pragma once
// The procedural shapes the renderer builds. Each fills the unit box around its origin, so an
// object's scale is its size (a floor of 36 x 56 is a plane scaled 36, 1, 56; a body of radius
// r and height h is a capsule scaled 2r, h, 2r):
//   Box       1 x 1 x 1, centred
//   Sphere    diameter 1, centred
//   Cylinder  diameter 1, height 1, centred, capped
//   Capsule   diameter 1, height 1: a cylinder over the middle half, rounded caps above and below
//   Cone      base diameter 1 at y = -0.5, apex at y = +0.5
//   Plane     1 x 1 on XZ, facing +Y
//   Quad      1 x 1 on XY, facing -Z (towards a camera looking along +Z)

namespace frontend {

enum class MeshShape { Box, Sphere, Cylinder, Capsule, Cone, Plane, Quad };

inline constexpr int meshShapeCount = 7;

} // namespace frontend
