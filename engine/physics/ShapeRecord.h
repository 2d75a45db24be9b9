#pragma once
// A shape as the collision scene holds it: the shape plus how queries treat it.

#include "engine/physics/Shape.h"

#include <cstdint>

namespace engine::physics {

struct ShapeRecord {
    std::uint32_t id = 0; // chosen by the owner, unique within a scene
    Shape shape;
    int layer = 0;          // 0..31, see LayerNames
    bool isTrigger = false; // reported by overlaps, skipped by movement; ray casts include it on request
    bool isStatic = false;  // only static, non-trigger shapes block MoveCapsule
};

} // namespace engine::physics
