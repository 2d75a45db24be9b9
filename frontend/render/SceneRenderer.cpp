#include "frontend/render/SceneRenderer.h"

#include "frontend/render/Shaders.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>

namespace frontend {
namespace {

constexpr float shadowHeight = 0.012f;
constexpr glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.3f};

bool IsFlat(MeshShape shape) {
    return shape == MeshShape::Plane || shape == MeshShape::Quad;
}

// Small things: parts of characters and props, not walls and floors.
bool IsSmall(const glm::mat4& model) {
    const float x = glm::length(glm::vec3(model[0]));
    const float y = glm::length(glm::vec3(model[1]));
    const float z = glm::length(glm::vec3(model[2]));
    return std::max({x, y, z}) <= 1.0f;
}

} // namespace

SceneRenderer::SceneRenderer(MeshLibrary& meshes, TextureLibrary& textures)
    : meshes(meshes), textures(textures), program(shaders::meshVertex, shaders::meshFragment) {
    at = {program.Uniform("uModel"),       program.Uniform("uNormalMatrix"),   program.Uniform("uView"),
          program.Uniform("uProjection"),  program.Uniform("uUvScale"),        program.Uniform("uUvOffset"),
          program.Uniform("uColor"),       program.Uniform("uTexture"),        program.Uniform("uUseTexture"),
          program.Uniform("uLit"),         program.Uniform("uLightDirection"), program.Uniform("uSkyColor"),
          program.Uniform("uGroundColor"), program.Uniform("uFogMode"),        program.Uniform("uFogColor"),
          program.Uniform("uFogParams")};
}

glm::vec3 SceneRenderer::LightDirection() {
    return glm::normalize(glm::vec3(-0.45f, 0.85f, -0.35f));
}

glm::mat4 SceneRenderer::ShadowProjection(float height) {
    const glm::vec3 l = LightDirection();
    glm::mat4 m(1.0f);
    m[1] = glm::vec4(-l.x / l.y, 0.0f, -l.z / l.y, 0.0f); // how y moves x and z, and drops out
    m[3] = glm::vec4(l.x / l.y * height, height, l.z / l.y * height, 1.0f);
    return m;
}

void SceneRenderer::SetFrameUniforms(const SceneFrame& frame) const {
    program.Use();
    program.Set(at.view, frame.view.view);
    program.Set(at.projection, frame.view.projection);
    program.Set(at.texture, 0);
    program.Set(at.lightDirection, LightDirection());
    program.Set(at.skyColor, glm::vec3(0.58f, 0.6f, 0.68f));
    program.Set(at.groundColor, glm::vec3(0.32f, 0.29f, 0.28f));
    program.Set(at.fogMode, frame.fog.enabled ? frame.fog.mode : -1);
    program.Set(at.fogColor, frame.fog.color);
    program.Set(at.fogParams, glm::vec3(frame.fog.start, frame.fog.end, frame.fog.density));
}

void SceneRenderer::DrawItem(const frontend::DrawItem& item, bool lit) {
    const glm::mat3 linear(item.model);
    if (std::abs(glm::determinant(linear)) < 1e-12f) {
        return; // scaled to nothing
    }
    program.Set(at.model, item.model);
    program.Set(at.normalMatrix, glm::mat4(glm::inverseTranspose(linear)));
    program.Set(at.color, item.color);
    program.Set(at.lit, lit ? 1 : 0);
    const bool textured = !item.texture.empty();
    program.Set(at.useTexture, textured ? 1 : 0);
    if (textured) {
        textures.Get(item.texture).Bind();
        program.Set(at.uvScale, item.textureScale);
        program.Set(at.uvOffset, item.textureOffset);
    } else {
        program.Set(at.uvScale, glm::vec2(1.0f));
        program.Set(at.uvOffset, glm::vec2(0.0f));
    }
    meshes.Get(item.shape).Draw();
}

void SceneRenderer::DrawShadows(const SceneFrame& frame, ShadowDetail detail) {
    const glm::mat4 flatten = ShadowProjection(shadowHeight);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    for (const frontend::DrawItem& item : frame.opaque) {
        if (!item.castShadows || IsFlat(item.shape) ||
            (detail == ShadowDetail::Small && !IsSmall(item.model))) {
            continue;
        }
        if (item.model[3].y < shadowHeight) {
            continue; // at or below the ground: nothing to throw a shadow onto
        }
        frontend::DrawItem shadow;
        shadow.shape = item.shape;
        shadow.model = flatten * item.model;
        shadow.color = shadowColor;
        program.Set(at.model, shadow.model);
        program.Set(at.normalMatrix, glm::mat4(1.0f));
        program.Set(at.color, shadow.color);
        program.Set(at.lit, 0);
        program.Set(at.useTexture, 0);
        meshes.Get(shadow.shape).Draw();
    }
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

void SceneRenderer::Draw(const SceneFrame& frame, const RenderDetail& detail, glm::ivec2 viewport) {
    meshes.Prepare(detail.segments);
    glViewport(0, 0, viewport.x, viewport.y);
    const glm::vec4 clear = frame.view.clearColor;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClearStencil(0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!frame.view.hasCamera) {
        return;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    SetFrameUniforms(frame);
    for (const frontend::DrawItem& item : frame.opaque) {
        DrawItem(item, true);
    }
    if (detail.shadows != ShadowDetail::None) {
        DrawShadows(frame, detail.shadows);
    }
    if (!frame.transparent.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        for (const frontend::DrawItem& item : frame.transparent) {
            DrawItem(item, true);
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glDisable(GL_CULL_FACE);
}

} // namespace frontend
