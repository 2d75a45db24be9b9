/*
 * Turns ad and game events into the records each analytics service expects. The two network entry
 * points map their SDK's data onto one Revenue, which ReportRevenue then sends to each service in
 * turn. Placement and custom events take a shorter path, through GetJsonFromParams to the second
 * analytics SDK. PlacementName and stringBuilder are static and have no lock, and PlacementName
 * must be written before the event that carries it is reported.
 */
#include "monetization/services/AnalyticsManager.h"

#include "engine/Engine.h"
#include "monetization/services/FirebaseManager.h"
#include "sdk/AppServicesAnalytics.h"
#include "sdk/Attribution.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

// Writes `text` as a JSON string, quotes included. Bytes from 0x80 up, such as those of UTF-8
// text, pass through unchanged, which is why the control test compares as unsigned char: a
// negative char would otherwise count as below 0x20.
void AppendQuoted(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[7];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, which a plain char can hold.
std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

template <class T> T& Sdk() {
    return engine::Engine::Current().Module<T>();
}

} // namespace

// The amount arrives in millionths of a currency unit, so 2500 is reported as 0.0025. The closing
// `false` keeps network and unit out of the attribution record.
void AnalyticsManager::ReportRevenue_Admob(const std::optional<sdk::AdValue>& value, AdFormat format,
                                           const std::string& adUnit) {
    if (!value) {
        return;
    }
    // Converted in single precision, as the micro-unit amount arrives.
    const double revenue = static_cast<double>(static_cast<float>(value->Value) / 1000000.0f);
    ReportRevenue({revenue, format, "Admob", "Admob_Native", adUnit, "Admob_", value->CurrencyCode,
                   "admob_sdk", false});
}

void AnalyticsManager::ReportRevenue_Applovin(const std::optional<sdk::MediationAdInfo>& info,
                                              AdFormat format) {
    if (!info) {
        return;
    }
    // Revenue is passed on without scaling, unlike the micro-unit amount above, and the closing
    // `true` adds network and unit to the attribution record.
    ReportRevenue({info->Revenue, format, "AppLovin", info->NetworkName, info->AdUnitIdentifier, "Applovin_",
                   "USD", "applovin_max_sdk", true});
}

void AnalyticsManager::ReportRevenue(const Revenue& revenue) {
    const std::string formatName(AdFormatName(revenue.format));
    // A Banner with ad unit "abc" gives "Banner_abc".
    const std::string unitName = formatName + "_" + revenue.adUnit;
    // Only this service waits for initialisation. Until then its record is dropped, not queued,
    // while the two records below are still sent.
    if (FirebaseManager::hasInitialized.load(std::memory_order_acquire)) {
        Sdk<sdk::AppServicesAnalytics>().LogEvent("ad_impression",
                                                  {
                                                      {"ad_platform", revenue.platform},
                                                      {"ad_source", revenue.source},
                                                      {"ad_unit_name", unitName},
                                                      {"ad_format", revenue.formatPrefix + formatName},
                                                      {"value", revenue.value},
                                                      {"currency", revenue.currency},
                                                  });
    }

    sdk::AttributionAdRevenue attribution{revenue.attribution, revenue.value, "USD", std::nullopt,
                                          std::nullopt};
    if (revenue.attributionNetwork) {
        attribution.adRevenueNetwork = revenue.source;
        attribution.adRevenueUnit = unitName;
    }
    Sdk<sdk::Attribution>().TrackAdRevenue(attribution);

    sdk::SecondAnalyticsAdRevenue record{revenue.value,  "USD",          GetAdType(revenue.format),
                                         revenue.source, revenue.adUnit, std::nullopt};
    // PlacementName belongs to the last interstitial or rewarded request. On a banner's record it
    // would name an unrelated earlier ad, so other formats leave the placement empty.
    if (isValidPlacementName(revenue.format)) {
        record.placement = LowerCase(PlacementName);
    }
    Sdk<sdk::SecondAnalytics>().ReportAdRevenue(record);
}

void AnalyticsManager::ReportPlacementEvent(AdNetwork /*network*/, AdFormat format) {
    // The placement keeps its case here, unlike in the revenue record: a Rewarded ad at
    // "TestAds_Count" sends {"Rewarded":"TestAds_Count"}.
    Sdk<sdk::SecondAnalytics>().ReportEvent(
        "Placements", GetJsonFromParams({std::string(AdFormatName(format)), PlacementName}));
}

void AnalyticsManager::ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& data) {
    if (IsNullOrEmpty(data)) {
        return;
    }
    Sdk<sdk::SecondAnalytics>().ReportEvent(AnalyticsTypeName(type), GetJsonFromParams(data));
}

sdk::SecondAnalyticsAdType AnalyticsManager::GetAdType(AdFormat format) {
    switch (format) {
    case AdFormat::Banner:
        return sdk::SecondAnalyticsAdType::Banner;
    case AdFormat::MREC:
        return sdk::SecondAnalyticsAdType::MediumRectangle;
    case AdFormat::Interstitial:
    case AdFormat::RewardedInt:
        return sdk::SecondAnalyticsAdType::Interstitial;
    case AdFormat::Rewarded:
        return sdk::SecondAnalyticsAdType::Rewarded;
    case AdFormat::NativeAd:
        return sdk::SecondAnalyticsAdType::Native;
    // AppOpen shares Other with values outside the enumeration. Since the switch has no default
    // label, a compiler can warn when a new format is left out.
    case AdFormat::AppOpen:
        break;
    }
    return sdk::SecondAnalyticsAdType::Other;
}

bool AnalyticsManager::isValidPlacementName(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded ||
           format == AdFormat::RewardedInt;
}

std::string AnalyticsManager::GetJsonFromParams(const std::vector<std::string>& data) {
    stringBuilder.clear();
    // Returning here keeps back() valid and stops size() - 1 below from wrapping around to a huge
    // brace count.
    if (data.empty()) {
        return stringBuilder;
    }
    // Each element but the last opens an object, so one brace fewer than there are elements closes
    // the text. For "a", "b", "c" the loop writes {"a":{"b": and the lines after it add "c" and
    // two braces.
    for (size_t i = 0; i + 1 < data.size(); ++i) {
        stringBuilder += '{';
        AppendQuoted(stringBuilder, data[i]);
        stringBuilder += ':';
    }
    AppendQuoted(stringBuilder, data.back());
    stringBuilder.append(data.size() - 1, '}');
    return stringBuilder;
}
