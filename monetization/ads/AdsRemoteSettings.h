#pragma once
// The ad-behaviour switches and delays that can change without a release. The JSON form is the
// remote value and the stored copy ("RemoteValues"): the field names as keys, in this order,
// without spaces:
//
// {"ShowInternetPopup":true,"NextInterstitialDelay":10,"FirstInterstitialDelay":10,
//  "ShowMediationOn2GB":true,"ShowAdmob":true,"ShowAdmobBanner":true,"InGameAd":true,
//  "ShowOnlyCollapsible":true}

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct AdsRemoteSettings {
    bool ShowInternetPopup = true;
    std::int32_t NextInterstitialDelay = 10;
    std::int32_t FirstInterstitialDelay = 10;
    bool ShowMediationOn2GB = true;
    bool ShowAdmob = true;
    bool ShowAdmobBanner = true;
    bool InGameAd = true;
    bool ShowOnlyCollapsible = true;

    [[nodiscard]] std::string ToJson() const;
    // Nothing when the text is not a JSON object or a key holds a value of the wrong type;
    // keys the text leaves out keep their defaults.
    [[nodiscard]] static std::optional<AdsRemoteSettings> FromJson(std::string_view text);
};
