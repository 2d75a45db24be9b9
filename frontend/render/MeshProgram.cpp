/*
 * Builds the mesh shader program with the given defines and looks up its uniform locations once,
 * so drawing code can set them without searching by name.
 */
#include "frontend/render/MeshProgram.h"

#include "frontend/render/Shaders.h"

namespace frontend {

// Members are initialised in declaration order, so program has to stay declared ahead of the
// locations queried from it.
MeshProgram::MeshProgram(const std::string& defines)
    : program(shaders::meshVertex, shaders::meshFragment, defines), model(program.Uniform("uModel")),
      normalMatrix(program.Uniform("uNormalMatrix")), view(program.Uniform("uView")),
      projection(program.Uniform("uProjection")), uvScale(program.Uniform("uUvScale")),
      uvOffset(program.Uniform("uUvOffset")), color(program.Uniform("uColor")),
      texture(program.Uniform("uTexture")), lit(program.Uniform("uLit")),
      lightDirection(program.Uniform("uLightDirection")), skyColor(program.Uniform("uSkyColor")),
      groundColor(program.Uniform("uGroundColor")), fogMode(program.Uniform("uFogMode")),
      fogColor(program.Uniform("uFogColor")), fogParams(program.Uniform("uFogParams")) {}

} // namespace frontend
