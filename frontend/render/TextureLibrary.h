#pragma once
// Textures by id, painted on first use (ProceduralTextures) and kept for the run, and the
// pictures cameras draw into, by the id their camera names; an id of a camera's picture
// shows that picture.

#include "frontend/gl/GlRenderTarget.h"
#include "frontend/gl/GlTexture.h"

#include <map>
#include <memory>
#include <string>

namespace frontend {

class TextureLibrary {
public:
    [[nodiscard]] const GlTexture& Get(const std::string& id);
    // The picture of this id, made (or remade) at this size.
    [[nodiscard]] const GlRenderTarget& Target(const std::string& id, glm::ivec2 size);

private:
    std::map<std::string, std::unique_ptr<GlTexture>, std::less<>> textures;
    std::map<std::string, std::unique_ptr<GlRenderTarget>, std::less<>> targets;
};

} // namespace frontend
