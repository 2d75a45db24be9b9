#pragma once
// Stand-in for the mediation network's SDK ("mediation" in the config and the traffic log); see
// AdNetworkSdk for what it does.

#include "sdk/AdNetworkSdk.h"

namespace sdk {

class MediationSdk : public AdNetworkSdk {
public:
    explicit MediationSdk(engine::Engine& engine) : AdNetworkSdk(engine, "mediation") {}
    [[nodiscard]] static ConfigKey ConfigSection() { return AdNetworkSdk::ConfigSection("mediation", false); }
};

} // namespace sdk
