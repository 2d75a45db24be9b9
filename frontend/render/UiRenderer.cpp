#include "frontend/render/UiRenderer.h"

#include "frontend/render/Shaders.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace frontend {
namespace {

using engine::ui::Rect;
using engine::ui::TextAnchor;

// World canvases have no screen scale; their texts are rendered at this many pixels per unit.
constexpr float worldTextPixelsPerUnit = 2.0f;

struct PackedVertex {
    glm::vec3 position;
    glm::vec2 uv;
};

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
    return {a, b, c, a, c, d};
}

// The largest rect of the picture's aspect centred in `rect`.
Rect FitAspect(const Rect& rect, float aspect) {
    const glm::vec2 size = rect.size();
    glm::vec2 fitted = size;
    if (size.x / std::max(size.y, 1e-6f) > aspect) {
        fitted.x = size.y * aspect;
    } else {
        fitted.y = size.x / aspect;
    }
    const glm::vec2 centre = rect.center();
    return {centre - fitted * 0.5f, centre + fitted * 0.5f};
}

} // namespace

UiRenderer::UiRenderer(TextureLibrary& textures, TextCache& texts)
    : textures(textures), texts(texts), program(shaders::uiVertex, shaders::uiFragment) {
    transformAt = program.Uniform("uTransform");
    colorAt = program.Uniform("uColor");
    textureAt = program.Uniform("uTexture");
    useTextureAt = program.Uniform("uUseTexture");
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(PackedVertex), nullptr);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(PackedVertex),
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

void UiRenderer::Upload(const std::vector<UiVertex>& triangles) {
    std::vector<PackedVertex> packed;
    packed.reserve(triangles.size());
    for (const UiVertex& v : triangles) {
        packed.push_back({glm::vec3(v.position, 0.0f), v.uv});
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)),
                 packed.data(), GL_STREAM_DRAW);
    vertexCount = static_cast<GLsizei>(packed.size());
}

void UiRenderer::DrawImage(const UiElement& element) {
    const UiImage& image = element.image;
    const bool textured = !image.sprite.empty();
    program.Set(colorAt, element.color);
    program.Set(useTextureAt, textured ? 1 : 0);
    if (textured) {
        const GlTexture& texture = textures.Get(image.sprite);
        texture.Bind();
        if (image.preserveAspect && texture.Height() > 0) {
            // Fitting keeps the fill: the fitted rect is filled by the same share.
            const Rect fitted = FitAspect(image.rect, static_cast<float>(texture.Width()) / texture.Height());
            std::vector<UiVertex> moved = image.triangles;
            const glm::vec2 scale = fitted.size() / glm::max(image.rect.size(), glm::vec2(1e-6f));
            for (UiVertex& v : moved) {
                v.position = fitted.min + (v.position - image.rect.min) * scale;
            }
            Upload(moved);
            glDrawArrays(GL_TRIANGLES, 0, vertexCount);
            return;
        }
    }
    Upload(image.triangles);
    glDrawArrays(GL_TRIANGLES, 0, vertexCount);
}

void UiRenderer::DrawLabel(const UiElement& element, float pixelsPerUnit) {
    const UiLabel& label = element.label;
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(label.fontSize) * pixelsPerUnit));
    const int wrap = static_cast<int>(std::floor(label.rect.size().x * pixelsPerUnit));
    const TextCache::Rendered* rendered =
        texts.Get(label.text, pixelSize, label.bold, std::max(wrap, 1), label.alignment);
    if (!rendered) {
        return;
    }
    const glm::vec2 size = glm::vec2(rendered->size) / pixelsPerUnit;
    program.Set(colorAt, element.color);
    program.Set(useTextureAt, 1);
    rendered->texture->Bind();
    Upload(QuadOf(PlaceText(label.rect, size, label.alignment)));
    glDrawArrays(GL_TRIANGLES, 0, vertexCount);
}

void UiRenderer::DrawLayer(const UiLayer& layer, const glm::mat4& placement, float textPixelsPerUnit) {
    program.Set(transformAt, placement);
    for (const UiElement& element : layer.elements) {
        element.isText ? DrawLabel(element, textPixelsPerUnit) : DrawImage(element);
    }
}

void UiRenderer::DrawScreen(const std::vector<UiLayer>& layers, glm::ivec2 viewport) {
    if (layers.empty()) {
        return;
    }
    program.Use();
    program.Set(textureAt, 0);
    glBindVertexArray(vertexArray);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const glm::mat4 toClip =
        glm::ortho(0.0f, static_cast<float>(viewport.x), 0.0f, static_cast<float>(viewport.y));
    for (const UiLayer& layer : layers) {
        DrawLayer(layer, toClip * layer.canvasToWorld, layer.pixelsPerUnit);
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void UiRenderer::DrawWorld(const std::vector<UiLayer>& layers, const glm::mat4& viewProjection,
                           glm::vec3 cameraPosition) {
    if (layers.empty()) {
        return;
    }
    program.Use();
    program.Set(textureAt, 0);
    glBindVertexArray(vertexArray);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const UiLayer& layer : layers) {
        const glm::vec3 onPlane(layer.canvasToWorld[3]);
        const bool fromBehind = glm::dot(cameraPosition - onPlane, glm::vec3(layer.canvasToWorld[2])) > 0.0f;
        DrawLayer(layer, viewProjection * (fromBehind ? layer.mirroredCanvasToWorld : layer.canvasToWorld),
                  worldTextPixelsPerUnit);
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

} // namespace frontend
