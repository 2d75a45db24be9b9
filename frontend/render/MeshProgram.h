#pragma once
// One variant of the mesh program (plain or cutout) with its uniform locations.

#include "frontend/gl/GlProgram.h"

namespace frontend {

struct MeshProgram {
    explicit MeshProgram(const std::string& defines);

    GlProgram program;
    GLint model, normalMatrix, view, projection, uvScale, uvOffset, color, texture, lit, lightDirection,
        skyColor, groundColor, fogMode, fogColor, fogParams;
};

} // namespace frontend
