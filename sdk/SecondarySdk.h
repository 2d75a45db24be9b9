#pragma once
// Stand-in for the secondary ad network's SDK ("secondary" in the config and the traffic log);
// see AdNetworkSdk for what it does. Its revenue records carry micros and a currency.

#include "sdk/AdNetworkSdk.h"

namespace sdk {

class SecondarySdk : public AdNetworkSdk {
public:
    explicit SecondarySdk(engine::Engine& engine) : AdNetworkSdk(engine, "secondary") {}
    [[nodiscard]] static ConfigKey ConfigSection() { return AdNetworkSdk::ConfigSection("secondary", true); }
};

} // namespace sdk
