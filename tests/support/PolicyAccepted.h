#pragma once
// A data dir whose privacy policy was accepted at an earlier launch, so the splash goes straight
// on to the ads layer and the loading at its first frame, as it does on every later launch.

#include "engine/Engine.h"
#include "monetization/ads/AdConstants.h"

namespace testsupport {

inline void AcceptedPolicyEarlier(engine::Engine& engine) {
    engine.Prefs().SetInt(AdConstants::privacyPolicyKey, 1);
}

} // namespace testsupport
