#pragma once
// A picture the 3D pass can draw into: a colour texture with a depth and stencil buffer behind
// a framebuffer. Images show it through its texture.

#include "frontend/gl/GlTexture.h"

#include <glm/glm.hpp>

namespace frontend {

class GlRenderTarget {
public:
    explicit GlRenderTarget(glm::ivec2 size);
    ~GlRenderTarget();
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    // Draws go into the picture until the next Unbind.
    void Bind() const;
    static void Unbind();

    [[nodiscard]] const GlTexture& Texture() const { return texture; }
    [[nodiscard]] glm::ivec2 Size() const { return size; }

private:
    glm::ivec2 size;
    GlTexture texture;
    GLuint framebuffer = 0;
    GLuint depthStencil = 0;
};

} // namespace frontend
