/*
 * Finds textures by id, looking among camera pictures first, so a camera's picture hides a painted
 * texture of the same id.
 */
#include "frontend/render/TextureLibrary.h"

#include "frontend/image/ProceduralTextures.h"

namespace frontend {

const GlTexture& TextureLibrary::Get(const std::string& id) {
    if (const auto target = targets.find(id); target != targets.end()) {
        return target->second->Texture();
    }
    auto found = textures.find(id);
    if (found == textures.end()) {
        found = textures.emplace(id, std::make_unique<GlTexture>(ProceduralTextures::Make(id))).first;
    }
    return *found->second;
}

const GlRenderTarget& TextureLibrary::Target(const std::string& id, glm::ivec2 size) {
    auto& target = targets[id];
    // A request for 0 x 5 matches a kept 1 x 5 picture. Remaking destroys the old target, so
    // earlier references to it become invalid.
    if (!target || target->Size() != glm::max(size, glm::ivec2(1))) {
        target = std::make_unique<GlRenderTarget>(size);
    }
    return *target;
}

} // namespace frontend
