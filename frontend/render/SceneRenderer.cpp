/*
 * Draw stores the camera's combined matrix, eye and focal scale, and Place reads them to cull an
 * item and pick its level of detail, so nothing here can be placed before Draw has set them. Use
 * makes one of three shader variants current and loads the values shared by a whole frame; DrawOne
 * then sets the values of a single mesh on that current variant. With instancing, plain meshes and
 * shadows collect in batches and are drawn at Flush, while textured and transparent items still go
 * one by one through DrawItems. Each pass restores the GL state the next one counts on.
 */
#include "frontend/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>
#include <vector>

namespace frontend {
namespace {

// Shadows lie slightly above y = 0, so they pass the depth test against a floor at that height
// instead of flickering with it.
constexpr float shadowHeight = 0.012f;
constexpr glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.3f};

bool IsFlat(MeshShape shape) {
    return shape == MeshShape::Plane || shape == MeshShape::Quad;
}

// Small things: parts of characters and props, not walls and floors.
bool IsSmall(const glm::mat4& model) {
    // The length of a matrix column is the scale along that axis, whatever the rotation. Scales
    // (0.3, 0.3, 1) count as small, (4, 0.1, 4) do not.
    const float x = glm::length(glm::vec3(model[0]));
    const float y = glm::length(glm::vec3(model[1]));
    const float z = glm::length(glm::vec3(model[2]));
    return std::max({x, y, z}) <= 1.0f;
}

// Whether a sphere lies at least partly inside the view volume (planes of the combined
// matrix, after Gribb and Hartmann).
bool InView(const glm::mat4& viewProjection, glm::vec3 centre, float radius) {
    const glm::mat4 m = glm::transpose(viewProjection);
    // The planes are not normalised, so the radius is multiplied by the normal's length to compare
    // like with like. A sphere near a corner may pass although it is outside; that costs a draw
    // but loses nothing visible.
    for (int i = 0; i < 3; ++i) {
        for (const float side : {1.0f, -1.0f}) {
            const glm::vec4 plane = m[3] + side * m[i];
            if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius * glm::length(glm::vec3(plane))) {
                return false;
            }
        }
    }
    return true;
}

// Half the diagonal of the unit box the shape fills, scaled.
float BoundingRadius(const glm::mat4& model) {
    // Half the diagonal of a unit cube is about 0.866, rounded up to stay on the safe side. Scales
    // (2, 1, 1) give 1.74.
    return 0.87f * std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                             glm::length(glm::vec3(model[2]))});
}

} // namespace

// Both libraries are held by reference and must outlive the renderer.
SceneRenderer::SceneRenderer(MeshLibrary& meshes, TextureLibrary& textures)
    : meshes(meshes), textures(textures), plain(""), cutout("#define CUTOUT 1\n"),
      instanced("#define INSTANCED 1\n") {}

// The y part must stay above zero, because ShadowProjection divides by it.
glm::vec3 SceneRenderer::LightDirection() {
    return glm::normalize(glm::vec3(-0.45f, 0.85f, -0.35f));
}

glm::mat4 SceneRenderer::ShadowProjection(float height) {
    const glm::vec3 l = LightDirection();
    glm::mat4 m(1.0f);
    // A point moves against the sun in proportion to its height above the plane. With l.x / l.y
    // about -0.53, a point one unit above the plane shifts by +0.53 in x, and one already on the
    // plane stays put.
    m[1] = glm::vec4(-l.x / l.y, 0.0f, -l.z / l.y, 0.0f); // how y moves x and z, and drops out
    m[3] = glm::vec4(l.x / l.y * height, height, l.z / l.y * height, 1.0f);
    return m;
}

void SceneRenderer::Use(const MeshProgram& variant, const SceneFrame& frame) {
    current = &variant;
    const GlProgram& program = variant.program;
    program.Use();
    program.Set(variant.view, frame.view.view);
    program.Set(variant.projection, frame.view.projection);
    program.Set(variant.texture, 0);
    program.Set(variant.lightDirection, LightDirection());
    program.Set(variant.skyColor, glm::vec3(0.58f, 0.6f, 0.68f));
    program.Set(variant.groundColor, glm::vec3(0.32f, 0.29f, 0.28f));
    // The shader tests for modes 0, 1 and 2, so -1 matches none of them and leaves the colour
    // unfogged.
    program.Set(variant.fogMode, frame.fog.enabled ? frame.fog.mode : -1);
    program.Set(variant.fogColor, frame.fog.color);
    program.Set(variant.fogParams, glm::vec3(frame.fog.start, frame.fog.end, frame.fog.density));
    program.Set(variant.uvScale, glm::vec2(1.0f));
    program.Set(variant.uvOffset, glm::vec2(0.0f));
}

std::optional<SceneRenderer::Placed> SceneRenderer::Place(const glm::mat4& model, glm::vec4 color) const {
    const glm::mat3 linear(model);
    // The normal matrix below needs an inverse, which a model with a zero scale on some axis does
    // not have. A uniform scale under about 0.0001 is dropped as well.
    if (std::abs(glm::determinant(linear)) < 1e-12f) {
        return std::nullopt; // scaled to nothing
    }
    const glm::vec3 centre(model[3]);
    const float radius = BoundingRadius(model);
    if (!InView(viewProjection, centre, radius)) {
        return std::nullopt;
    }
    Placed placed;
    placed.level = MeshLibrary::LevelFor(radius, glm::distance(centre, eye), focalScale);
    // The inverse transpose keeps normals perpendicular to the surface when the scale differs
    // between axes.
    placed.instance = {model, color, glm::inverseTranspose(linear)};
    return placed;
}

void SceneRenderer::DrawOne(MeshShape shape, const Placed& placed, bool lit) {
    // Use must have run first, since the uniform locations belong to the current variant.
    const MeshProgram& at = *current;
    at.program.Set(at.model, placed.instance.model);
    at.program.Set(at.normalMatrix, glm::mat4(placed.instance.normalMatrix));
    at.program.Set(at.color, placed.instance.color);
    at.program.Set(at.lit, lit ? 1 : 0);
    meshes.Get(shape, placed.level).Draw();
    ++drawCalls;
}

void SceneRenderer::DrawItem(const frontend::DrawItem& item, bool lit) {
    // Placing comes before the texture lookup, so an item out of view does not cause its texture
    // to be painted.
    const std::optional<Placed> placed = Place(item.model, item.color);
    if (!placed) {
        return;
    }
    if (!item.texture.empty()) {
        textures.Get(item.texture).Bind();
        current->program.Set(current->uvScale, item.textureScale);
        current->program.Set(current->uvOffset, item.textureOffset);
    }
    DrawOne(item.shape, *placed, lit);
}

void SceneRenderer::DrawItems(const std::vector<const frontend::DrawItem*>& items, const SceneFrame& frame) {
    // Starting from null makes the first item load its program even if another pass left the same
    // one current.
    const MeshProgram* used = nullptr;
    for (const frontend::DrawItem* item : items) {
        const MeshProgram& wanted = item->texture.empty() ? plain : cutout;
        if (used != &wanted) {
            Use(wanted, frame);
            used = &wanted;
        }
        DrawItem(*item, true);
    }
}

void SceneRenderer::DrawOpaque(const std::vector<const frontend::DrawItem*>& order, const SceneFrame& frame) {
    if (!instancing) {
        DrawItems(order, frame);
        return;
    }
    // Relies on the order Draw sorted: plain items first, so everything from the first textured
    // one on goes to DrawItems.
    const auto firstTextured =
        std::ranges::find_if(order, [](const frontend::DrawItem* item) { return !item->texture.empty(); });
    Use(instanced, frame);
    instanced.program.Set(instanced.lit, 1);
    for (auto at = order.begin(); at != firstTextured; ++at) {
        if (const std::optional<Placed> placed = Place((*at)->model, (*at)->color)) {
            batches.Add((*at)->shape, placed->level, placed->instance);
        }
    }
    drawCalls += batches.Flush(meshes);
    DrawItems(std::vector<const frontend::DrawItem*>(firstTextured, order.end()), frame);
}

void SceneRenderer::Shadow(MeshShape shape, int level, const glm::mat4& model) {
    if (!instancing) {
        // Flattened models skip Place, whose determinant test would reject them. The identity
        // normal matrix is only a filler, as unlit vertices do not read it.
        DrawOne(shape, {level, {model, shadowColor, glm::mat3(1.0f)}}, false);
        return;
    }
    batches.Add(shape, level, {model, shadowColor, glm::mat3(1.0f)});
}

void SceneRenderer::DrawShadows(const SceneFrame& frame, ShadowDetail detail) {
    const MeshProgram& program = instancing ? instanced : plain;
    Use(program, frame);
    // Unlit still means fogged, so a distant shadow fades towards the fog's colour.
    program.program.Set(program.lit, 0);
    const glm::mat4 flatten = ShadowProjection(shadowHeight);
    // Flattening stretches a thing by at most this much, so its shadow lies within the
    // thing's bounding sphere grown by it around the flattened centre.
    const glm::vec3 l = LightDirection();
    const float reach = std::sqrt(1.0f + (l.x * l.x + l.z * l.z) / (l.y * l.y));
    // Flattening leaves triangles facing either way, and culling would drop part of them.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    // The first visible fragment raises the pixel's stencil from 0 to 1, and later ones fail the
    // test. Without this, two overlapping shadows would leave 0.49 of the floor's colour instead
    // of 0.7. Fragments failing the depth test leave the stencil alone.
    glStencilFunc(GL_EQUAL, 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    if (detail == ShadowDetail::Blobs) {
        for (const glm::vec3 feet : frame.characterFeet) {
            // The feet's own height is ignored: the blob is a sphere squashed to a disc at the
            // shadow plane.
            Shadow(MeshShape::Sphere, 1,
                   glm::scale(glm::translate(glm::mat4(1.0f), {feet.x, shadowHeight, feet.z}),
                              glm::vec3(0.75f, 0.002f, 0.75f)));
        }
    }
    for (const frontend::DrawItem& item : frame.opaque) {
        if (detail != ShadowDetail::Small || !item.castShadows || IsFlat(item.shape) ||
            !IsSmall(item.model)) {
            continue;
        }
        if (item.model[3].y < shadowHeight) {
            continue; // at or below the ground: nothing to throw a shadow onto
        }
        const glm::mat4 flattened = flatten * item.model;
        // Tested apart from the thing itself, because something off screen can still throw its
        // shadow into view.
        if (!InView(viewProjection, glm::vec3(flattened[3]), reach * BoundingRadius(item.model))) {
            continue; // off screen: its triangles would only be clipped away
        }
        Shadow(item.shape, 0, flattened);
    }
    drawCalls += batches.Flush(meshes);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

void SceneRenderer::Draw(const SceneFrame& frame, const RenderDetail& detail, glm::ivec2 viewport) {
    meshes.Prepare(detail.segments);
    // Reset before the early return below, so a frame without a camera reports zero calls.
    drawCalls = 0;
    glViewport(0, 0, viewport.x, viewport.y);
    const glm::vec4 clear = frame.view.clearColor;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClearStencil(0);
    // Clearing obeys the depth mask, so depth writes must be on or the old depths would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!frame.view.hasCamera) {
        return;
    }
    viewProjection = frame.view.projection * frame.view.view;
    eye = frame.view.cameraPosition;
    // For a perspective projection this is 1 / tan(half the vertical field of view), about 1.73 at
    // 60 degrees.
    focalScale = frame.view.projection[1][1];
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    // Plain meshes near to far, then the cut-out ones (their shader may discard, which keeps
    // the rasterizer from rejecting hidden pixels early, so they come last).
    std::vector<const frontend::DrawItem*> order;
    order.reserve(frame.opaque.size());
    for (const frontend::DrawItem& item : frame.opaque) {
        order.push_back(&item);
    }
    // False sorts before true, so plain items come first and distance decides within each group. A
    // plain item at 9, a textured one at 2 and a plain one at 4 are drawn as 4, 9, then the
    // textured 2.
    std::ranges::stable_sort(order, {}, [this](const frontend::DrawItem* item) {
        return std::pair(!item->texture.empty(), glm::distance(glm::vec3(item->model[3]), eye));
    });
    DrawOpaque(order, frame);
    if (detail.shadows != ShadowDetail::None) {
        DrawShadows(frame, detail.shadows);
    }
    if (!frame.transparent.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent items are still hidden by opaque ones but do not hide each other. They are
        // drawn in the order the frame lists them, so that list must already run far to near.
        glDepthMask(GL_FALSE);
        std::vector<const frontend::DrawItem*> far;
        for (const frontend::DrawItem& item : frame.transparent) {
            far.push_back(&item);
        }
        DrawItems(far, frame);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glDisable(GL_CULL_FACE);
}

} // namespace frontend
