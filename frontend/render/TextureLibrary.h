#pragma once
// Textures by id, painted on first use (ProceduralTextures) and kept for the run.

#include "frontend/gl/GlTexture.h"

#include <map>
#include <memory>
#include <string>

namespace frontend {

class TextureLibrary {
public:
    [[nodiscard]] const GlTexture& Get(const std::string& id);

private:
    std::map<std::string, std::unique_ptr<GlTexture>, std::less<>> textures;
};

} // namespace frontend
