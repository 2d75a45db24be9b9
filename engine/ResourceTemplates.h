#pragma once
// Object templates by resource path ("Prefabs/InternetPanel"): what a component loads from the
// application's resources to instantiate at run time. The layers above register the templates
// they ship; a path nobody registered loads nothing.

#include "engine/EngineModule.h"
#include "engine/Prefab.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class ResourceTemplates : public EngineModule {
public:
    explicit ResourceTemplates(Engine& engine) : EngineModule(engine, ModuleOrder::Resources) {}

    // A later registration of the same path replaces the earlier one.
    void Register(const std::string& path, Prefab prefab);
    // The template at `path`; nullptr when none is registered there.
    [[nodiscard]] const Prefab* Load(std::string_view path) const;

private:
    std::map<std::string, Prefab, std::less<>> templates;
};

} // namespace engine
