/*
 * Only counts the requests to unload unused assets, releasing nothing itself.
 */
#include "engine/ResourceCache.h"

namespace engine {

void ResourceCache::UnloadUnusedAssets() {
    ++unloadRequests;
}

} // namespace engine
