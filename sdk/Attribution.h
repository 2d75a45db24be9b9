#pragma once
// Stand-in for the attribution SDK: ad-revenue records.
//
// Contract
//   Implemented:
//     TrackAdRevenue(record)   an "attribution" traffic line "trackAdRevenue" with source,
//                              revenue, currency and, when set, adRevenueNetwork and adRevenueUnit.
//     TrackThirdPartySharing(settings)
//                              an "attribution" traffic line "trackThirdPartySharing" with
//                              "enabled" (only when set) and "partnerSharingSettings"
//                              {partner: {option: value}}.

#include "engine/EngineModule.h"

#include <map>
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

// Data-sharing options for the attribution SDK's partners; the enabled flag may stay unset.
struct PartnerSharingSettings {
    std::optional<bool> enabled;
    std::map<std::string, std::map<std::string, std::string>> partnerOptions;
};

class Attribution : public engine::EngineModule {
public:
    explicit Attribution(engine::Engine& engine);

    void TrackAdRevenue(const AttributionAdRevenue& record);
    void TrackThirdPartySharing(const PartnerSharingSettings& settings);

private:
    StandInHost& host;
};

} // namespace sdk
