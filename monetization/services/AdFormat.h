#pragma once
// The ad formats; the name of each value is the text sent to analytics.

#include <cstdint>
#include <string_view>

enum class AdFormat : std::int32_t {
    Banner = 0,
    MREC = 1,
    Interstitial = 2,
    Rewarded = 3,
    AppOpen = 4,
    NativeAd = 5,
    RewardedInt = 6,
};

[[nodiscard]] constexpr std::string_view AdFormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Banner:
        return "Banner";
    case AdFormat::MREC:
        return "MREC";
    case AdFormat::Interstitial:
        return "Interstitial";
    case AdFormat::Rewarded:
        return "Rewarded";
    case AdFormat::AppOpen:
        return "AppOpen";
    case AdFormat::NativeAd:
        return "NativeAd";
    case AdFormat::RewardedInt:
        return "RewardedInt";
    }
    // A value outside the enumeration.
    return "Unknown";
}
