/*
 * Keeps the templates in a node-based map, so a pointer from Load survives later registrations;
 * re-registering its path changes the pointed-to template.
 */
#include "engine/ResourceTemplates.h"

namespace engine {

void ResourceTemplates::Register(const std::string& path, Prefab prefab) {
    templates.insert_or_assign(path, std::move(prefab));
}

const Prefab* ResourceTemplates::Load(std::string_view path) const {
    const auto found = templates.find(path);
    return found == templates.end() ? nullptr : &found->second;
}

} // namespace engine
