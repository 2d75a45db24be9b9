#pragma once
// The engine's cache of loaded resources (meshes, textures, sounds made at run time). Scene
// changes and low-memory warnings ask it to release what no live object uses.

#include "engine/EngineModule.h"

namespace engine {

class ResourceCache : public EngineModule {
public:
    explicit ResourceCache(Engine& engine) : EngineModule(engine, ModuleOrder::Resources) {}

    // Releases every cached resource that no live object refers to.
    void UnloadUnusedAssets();

    // How often a release was requested (the cache holds nothing of its own yet).
    [[nodiscard]] int UnloadRequests() const { return unloadRequests; }

private:
    int unloadRequests = 0;
};

} // namespace engine
