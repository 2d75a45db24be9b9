#pragma once
// Builds the ads layer's persistent object: the facade, both network adapters, the consent
// controller, the connectivity watch and the remote settings fetcher, wired together, with the
// values a designer sets (ad unit identifiers, SDK key, privacy-policy address, audience, test
// mode, delays, banner colour, width and positions) read from a content file.

#include <filesystem>

namespace engine {
class Engine;
class JsonField;
} // namespace engine

class AdsManager;

namespace adsetup {

// content/shell/ads.json below the content directory.
inline constexpr const char* contentFile = "shell/ads.json";

// Creates the object in the active scene; it survives scene loads once the facade is created.
AdsManager& AddAdsManager(engine::Engine& engine, const engine::JsonField& data);

} // namespace adsetup
