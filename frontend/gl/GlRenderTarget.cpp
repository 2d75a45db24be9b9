/*
 * Sets up a framebuffer whose colour goes to a texture and whose depth and stencil share one
 * renderbuffer. Bind and Unbind switch only the framebuffer; the viewport is left to the caller.
 */
#include "frontend/gl/GlRenderTarget.h"

namespace frontend {

GlRenderTarget::GlRenderTarget(glm::ivec2 size)
    : size(glm::max(size, glm::ivec2(1))), texture(ImageRgba(this->size.x, this->size.y), false, false) {
    texture.MarkBottomRowFirst();
    glGenRenderbuffers(1, &depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, this->size.x, this->size.y);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
    Unbind();
}

GlRenderTarget::~GlRenderTarget() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depthStencil);
}

void GlRenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void GlRenderTarget::Unbind() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace frontend
