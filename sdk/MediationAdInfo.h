#pragma once
// What the mediation network tells about a shown ad with its events.

#include <string>

namespace sdk {

struct MediationAdInfo {
    std::string AdUnitIdentifier;
    std::string NetworkName; // the network that served the ad
    std::string Placement;
    double Revenue = 0.0; // US dollars for this impression
};

} // namespace sdk
