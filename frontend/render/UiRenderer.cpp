/*
 * Turns UI layers into coloured triangles already in clip space, then draws them in one go.
 * DrawScreen and DrawWorld choose a placement matrix per layer and send its elements through
 * AddLayer to AddImage or AddLabel, which both end in Add. Add culls the shape and appends it to
 * the shared vertex and batch lists; Flush draws the lists and empties them for the next pass.
 * Triangles are drawn in the order they were added, so later elements blend over earlier ones.
 */
#include "frontend/render/UiRenderer.h"

#include "frontend/render/Shaders.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <span>

namespace frontend {
namespace {

using engine::ui::Rect;
using engine::ui::TextAnchor;

// World canvases have no screen scale; their texts are rendered at this many pixels per unit.
constexpr float worldTextPixelsPerUnit = 2.0f;

// Column and Row rely on the anchors being numbered from 0, three to a row. Value 5 gives column 2
// and row 1: right, middle.
int Column(TextAnchor anchor) {
    return static_cast<int>(anchor) % 3;
}

int Row(TextAnchor anchor) {
    return static_cast<int>(anchor) / 3; // 0 upper, 1 middle, 2 lower
}

std::vector<UiVertex> QuadOf(const Rect& rect) {
    const UiVertex a{rect.min, {0, 0}};
    const UiVertex b{{rect.max.x, rect.min.y}, {1, 0}};
    const UiVertex c{rect.max, {1, 1}};
    const UiVertex d{{rect.min.x, rect.max.y}, {0, 1}};
    // Two triangles share the diagonal from a to c. Here v grows upwards with y, and the vertex
    // shader flips it for sampling.
    return {a, b, c, a, c, d};
}

// The largest rect of the picture's aspect centred in `rect`.
Rect FitAspect(const Rect& rect, float aspect) {
    const glm::vec2 size = rect.size();
    glm::vec2 fitted = size;
    // A 200 x 100 rect with aspect 1 is wider than the picture, so the result is 100 x 100 with 50
    // left free on each side. The tiny minimum avoids dividing by a zero height.
    if (size.x / std::max(size.y, 1e-6f) > aspect) {
        fitted.x = size.y * aspect;
    } else {
        fitted.y = size.x / aspect;
    }
    const glm::vec2 centre = rect.center();
    return {centre - fitted * 0.5f, centre + fitted * 0.5f};
}

} // namespace

bool UiRenderer::OutOfView(std::span<const glm::vec4> clipPositions) {
    // Every vertex outside the same side of the clip volume (-w <= x, y, z <= w): each side is
    // a half-space, so every triangle between them lies outside it too, whatever their w.
    unsigned outsideAll = 0x3f;
    // Each bit stands for one side, and only sides that every vertex is beyond survive. Vertices
    // with bits 9 and 8 leave 8, so the shape is out; bits 1 and 2 leave 0, so it is kept, as it
    // may span the view. An empty list counts as out of view.
    for (const glm::vec4 p : clipPositions) {
        outsideAll &= (p.x < -p.w ? 1u : 0u) | (p.x > p.w ? 2u : 0u) | (p.y < -p.w ? 4u : 0u) |
                      (p.y > p.w ? 8u : 0u) | (p.z < -p.w ? 16u : 0u) | (p.z > p.w ? 32u : 0u);
    }
    return outsideAll != 0;
}

UiRenderer::UiRenderer(TextureLibrary& textures, TextCache& texts)
    : textures(textures), texts(texts), plain(shaders::uiVertex, shaders::uiFragment),
      textured(shaders::uiVertex, shaders::uiFragment, "#define TEXTURED 1\n") {
    textured.Use();
    // The sampler's unit is stored in the program, so setting it once is enough, but the program
    // must be in use at that moment.
    textured.Set(textured.Uniform("uTexture"), 0);
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(PackedVertex));
    glEnableVertexAttribArray(0);
    // The vertex array remembers this buffer along with the layout. Flush later replaces the
    // buffer's contents, not the buffer, so the layout stays valid.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(PackedVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(PackedVertex, uv)));
    glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

Rect UiRenderer::PlaceText(const Rect& rect, glm::vec2 size, TextAnchor alignment) {
    glm::vec2 min;
    switch (Column(alignment)) {
    case 0:
        min.x = rect.min.x;
        break;
    case 1:
        min.x = rect.center().x - size.x * 0.5f;
        break;
    default:
        min.x = rect.max.x - size.x;
        break;
    }
    // Canvas y points up, so the upper row aligns to the rect's max. A 40 x 10 text in a 100 x 50
    // rect from the origin, upper and centred, starts at (30, 40). Larger texts spill over the
    // rect.
    switch (Row(alignment)) {
    case 0:
        min.y = rect.max.y - size.y;
        break;
    case 1:
        min.y = rect.center().y - size.y * 0.5f;
        break;
    default:
        min.y = rect.min.y;
        break;
    }
    return {min, min + size};
}

void UiRenderer::Add(const std::vector<UiVertex>& triangles, const glm::mat4& placement, glm::vec4 color,
                     const GlTexture* texture) {
    if (triangles.empty()) {
        return;
    }
    placed.clear();
    for (const UiVertex& v : triangles) {
        placed.push_back(placement * glm::vec4(v.position, 0.0f, 1.0f));
    }
    if (OutOfView(placed)) {
        return;
    }
    const auto first = static_cast<GLint>(vertices.size());
    const auto count = static_cast<GLsizei>(triangles.size());
    // Only the latest batch can grow, which keeps the drawing order: pictures A, B, A make three
    // batches. A quad following a batch of 0 to 5 starts at 6 and raises its count to 12. Batches
    // hold a bare pointer, so the texture must live until Flush.
    if (!batches.empty() && batches.back().texture == texture &&
        batches.back().first + batches.back().count == first) {
        batches.back().count += count;
    } else {
        batches.push_back({texture, first, count});
    }
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        vertices.push_back({placed[i], color, triangles[i].uv});
    }
}

void UiRenderer::AddImage(const UiElement& element, const glm::mat4& placement) {
    const UiImage& image = element.image;
    if (image.sprite.empty()) {
        Add(image.triangles, placement, element.color, nullptr);
        return;
    }
    const GlTexture& texture = textures.Get(image.sprite);
    std::vector<UiVertex> triangles = image.triangles;
    if (texture.BottomRowFirst()) {
        for (UiVertex& v : triangles) {
            // The two flips cancel out: v = 0.25 becomes 0.75 here and 0.25 again in the shader.
            v.uv.y = 1.0f - v.uv.y; // the shader reads pictures top row first
        }
    }
    if (image.preserveAspect && texture.Height() > 0) {
        // Fitting keeps the fill: the fitted rect is filled by the same share.
        const Rect fitted =
            FitAspect(image.rect, static_cast<float>(texture.Width()) / static_cast<float>(texture.Height()));
        const glm::vec2 scale = fitted.size() / glm::max(image.rect.size(), glm::vec2(1e-6f));
        for (UiVertex& v : triangles) {
            // Maps the image's rect onto the fitted one. With a square picture in a rect 200 wide
            // and 100 high from the origin, x = 200 lands on 50 + 200 * 0.5 = 150.
            v.position = fitted.min + (v.position - image.rect.min) * scale;
        }
    }
    Add(triangles, placement, element.color, &texture);
}

void UiRenderer::AddLabel(const UiElement& element, const glm::mat4& placement, float pixelsPerUnit) {
    const UiLabel& label = element.label;
    // The text is rendered in pixels and its size divided back into canvas units. At 1.5 pixels
    // per unit, font size 14 becomes 21, a width of 100 wraps at 150 pixels, and a 90 x 24 result
    // covers 60 x 16 units.
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(label.fontSize) * pixelsPerUnit));
    const int wrap = static_cast<int>(std::floor(label.rect.size().x * pixelsPerUnit));
    const TextCache::Rendered* rendered =
        texts.Get(label.text, pixelSize, label.bold, std::max(wrap, 1), label.alignment);
    if (!rendered) {
        return;
    }
    const glm::vec2 size = glm::vec2(rendered->size) / pixelsPerUnit;
    Add(QuadOf(PlaceText(label.rect, size, label.alignment)), placement, element.color,
        rendered->texture.get());
}

void UiRenderer::AddLayer(const UiLayer& layer, const glm::mat4& placement, float textPixelsPerUnit) {
    for (const UiElement& element : layer.elements) {
        element.isText ? AddLabel(element, placement, textPixelsPerUnit) : AddImage(element, placement);
    }
}

void UiRenderer::Flush() {
    if (!batches.empty()) {
        glBindVertexArray(vertexArray);
        // The vertex array does not restore this binding, and the upload below writes to whatever
        // buffer is bound here.
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(PackedVertex)),
                     vertices.data(), GL_STREAM_DRAW);
        const GlProgram* used = nullptr;
        for (const Batch& batch : batches) {
            const GlProgram& wanted = batch.texture ? textured : plain;
            if (used != &wanted) {
                wanted.Use();
                used = &wanted;
            }
            if (batch.texture) {
                batch.texture->Bind();
            }
            glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        }
        glBindVertexArray(0);
    }
    vertices.clear();
    batches.clear();
}

void UiRenderer::DrawScreen(const std::vector<UiLayer>& layers, glm::ivec2 viewport) {
    // Maps pixels with the origin at the bottom left to clip space. The GL viewport itself is not
    // set here, so it must already match.
    const glm::mat4 toClip =
        glm::ortho(0.0f, static_cast<float>(viewport.x), 0.0f, static_cast<float>(viewport.y));
    for (const UiLayer& layer : layers) {
        AddLayer(layer, toClip * layer.canvasToWorld, layer.pixelsPerUnit);
    }
    // Depth testing stays off afterwards; SceneRenderer::Draw turns it on again for its own pass.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    Flush();
    glDisable(GL_BLEND);
}

void UiRenderer::DrawWorld(const std::vector<UiLayer>& layers, const glm::mat4& viewProjection,
                           glm::vec3 cameraPosition) {
    for (const UiLayer& layer : layers) {
        const glm::vec3 onPlane(layer.canvasToWorld[3]);
        // Compares the camera's side with the canvas's z axis. For a canvas at the origin with z
        // along (0, 0, 1), a camera at z = 5 gets the mirrored matrix and one at z = -5 the plain
        // one.
        const bool fromBehind = glm::dot(cameraPosition - onPlane, glm::vec3(layer.canvasToWorld[2])) > 0.0f;
        AddLayer(layer, viewProjection * (fromBehind ? layer.mirroredCanvasToWorld : layer.canvasToWorld),
                 worldTextPixelsPerUnit);
    }
    glEnable(GL_DEPTH_TEST);
    // The depth buffer must already hold the 3D scene for it to cover canvases behind it. Writing
    // is turned on again at the end, since a later depth clear depends on it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    Flush();
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

} // namespace frontend
