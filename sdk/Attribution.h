#pragma once
// Stand-in for the attribution SDK: ad-revenue records.
//
// Contract
//   Implemented:
//     TrackAdRevenue(record)   an "attribution" traffic line "trackAdRevenue" with source,
//                              revenue, currency and, when set, adRevenueNetwork and adRevenueUnit.
//   Not implemented yet: partner data-sharing options (they come with the ads start-up).

#include "engine/EngineModule.h"

#include <optional>
#include <string>

namespace sdk {

class StandInHost;

struct AttributionAdRevenue {
    std::string source; // "admob_sdk", "applovin_max_sdk"
    double revenue = 0.0;
    std::string currency;
    std::optional<std::string> adRevenueNetwork;
    std::optional<std::string> adRevenueUnit;
};

class Attribution : public engine::EngineModule {
public:
    explicit Attribution(engine::Engine& engine);

    void TrackAdRevenue(const AttributionAdRevenue& record);

private:
    StandInHost& host;
};

} // namespace sdk
