#pragma once
// Formats and sends everything the game reports about itself. Ad revenue goes to three services
// (app-services analytics while FirebaseManager::hasInitialized, the attribution SDK, the second
// analytics SDK); placement, progression and monetization events go to the second analytics
// SDK only, as an event name and a JSON parameter text:
//
//     AnalyticsManager::ReportCustomEvent(AnalyticsType::GameData, {"Progression", "Tutorial", "Start"});
//     // sends "GameData" with {"Progression":{"Tutorial":"Start"}}
//
// Main thread only: the ad adapters post their revenue and impression callbacks through the
// ThreadDispatcher.

#include "monetization/services/AdFormat.h"
#include "monetization/services/AdNetwork.h"
#include "monetization/services/AnalyticsType.h"
#include "sdk/AdValue.h"
#include "sdk/MediationAdInfo.h"
#include "sdk/SecondAnalytics.h"

#include <optional>
#include <string>
#include <vector>

class AnalyticsManager {
public:
    AnalyticsManager() = delete;

    // The placement of the interstitial or rewarded ad most recently requested; the ads facade
    // writes it with every such request and nothing resets it.
    static inline std::string PlacementName = "none";

    // A paid event of the secondary network; an absent value is ignored.
    static void ReportRevenue_Admob(const std::optional<sdk::AdValue>& value, AdFormat format,
                                    const std::string& adUnit);
    // A revenue-paid event of the mediation network; an absent info is ignored.
    static void ReportRevenue_Applovin(const std::optional<sdk::MediationAdInfo>& info, AdFormat format);
    // "Placements" with {"<format>":"<PlacementName>"}; the network does not enter the event.
    static void ReportPlacementEvent(AdNetwork network, AdFormat format);
    // Sends nothing for an empty list.
    static void ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& data);

    [[nodiscard]] static sdk::SecondAnalyticsAdType GetAdType(AdFormat format);
    // Interstitial, Rewarded and RewardedInt carry a placement name.
    [[nodiscard]] static bool isValidPlacementName(AdFormat format);
    [[nodiscard]] static bool IsNullOrEmpty(const std::vector<std::string>& data) { return data.empty(); }

    // Nested single-key objects, the last element being the innermost value:
    // {"a", "b", "c"} gives {"a":{"b":"c"}}, {"a"} gives "a". Quotes, backslashes and control
    // characters inside elements are escaped, so the result is valid JSON for any text.
    [[nodiscard]] static std::string GetJsonFromParams(const std::vector<std::string>& data);

private:
    struct Revenue {
        double value;
        AdFormat format;
        std::string platform; // "Admob" / "AppLovin"
        std::string source;   // the app-services "ad_source", the second analytics network
        std::string adUnit;
        std::string formatPrefix; // "Admob_" / "Applovin_"
        std::string currency;     // the app-services record's currency
        std::string attribution;  // the attribution record's source
        bool attributionNetwork;  // the attribution record names network and unit
    };
    static void ReportRevenue(const Revenue& revenue);

    // Shared by all custom-event reports, cleared at the start of each (main thread only).
    static inline std::string stringBuilder;
};
