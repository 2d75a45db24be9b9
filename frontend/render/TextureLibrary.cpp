#include "frontend/render/TextureLibrary.h"

#include "frontend/image/ProceduralTextures.h"

namespace frontend {

const GlTexture& TextureLibrary::Get(const std::string& id) {
    auto found = textures.find(id);
    if (found == textures.end()) {
        found = textures.emplace(id, std::make_unique<GlTexture>(ProceduralTextures::Make(id))).first;
    }
    return *found->second;
}

} // namespace frontend
