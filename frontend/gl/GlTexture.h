#pragma once
// A 2D RGBA texture on the GPU, made from a picture; mipmapped and repeating when asked.

#include "frontend/gl/Gl.h"
#include "frontend/image/ImageRgba.h"

namespace frontend {

class GlTexture {
public:
    explicit GlTexture(const ImageRgba& image, bool repeat = true, bool mipmaps = true);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    void Bind(GLenum unit = GL_TEXTURE0) const;
    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    [[nodiscard]] GLuint Id() const { return texture; }
    // Drawn into by GL (a render target): its first row is the bottom of the picture.
    [[nodiscard]] bool BottomRowFirst() const { return bottomRowFirst; }
    void MarkBottomRowFirst() { bottomRowFirst = true; }

private:
    GLuint texture = 0;
    int width = 0;
    int height = 0;
    bool bottomRowFirst = false;
};

} // namespace frontend
