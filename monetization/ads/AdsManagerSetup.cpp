/*
 * Builds the persistent ads object from a content file: the facade comes first, takes the
 * designer's values, and is then given handles to the components added beside it on the same
 * object. Optional keys fall back to the defaults of the component or to an empty string. Values
 * from a fixed set, such as positions, the banner width and the popup status, are checked by name,
 * and a wrong one is reported against its own key so the faulty entry can be found.
 */
#include "monetization/ads/AdsManagerSetup.h"

#include "engine/Engine.h"
#include "engine/JsonField.h"
#include "monetization/ads/AdNetworkAdmob.h"
#include "monetization/ads/AdNetworkAppLovin.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/services/AdmobConsentController.h"
#include "monetization/services/FetchAdsRemoteSettings.h"
#include "monetization/services/InternetPanelManager.h"

#include <algorithm>

namespace adsetup {
namespace {

// Finds the position by comparing names, walking the enumerators from 0 to Center. This relies on
// them being contiguous with Center last; one added after Center would never be matched.
AdScreenPosition Position(const engine::JsonField& data, const std::string& key, AdScreenPosition fallback) {
    const std::string name = data.String(key, std::string(AdScreenPositionName(fallback)));
    for (int value = 0; value <= static_cast<int>(AdScreenPosition::Center); ++value) {
        const auto position = static_cast<AdScreenPosition>(value);
        if (AdScreenPositionName(position) == name) {
            return position;
        }
    }
    // An absent key was replaced by the fallback's own name, which the loop finds, so this point
    // is reached for a name the file spelled wrongly.
    data.Get(key).Fail(
        "not a screen position (Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center)");
}

void ReadEditorValues(AdsManager& ads, const engine::JsonField& data) {
    // The member's current value is passed as the default, so the initialisers in the class stay
    // the single source of defaults.
    ads.SkipFirstAppopen = data.Bool("SkipFirstAppopen", ads.SkipFirstAppopen);
    ads.IsForFamily = data.Bool("IsForFamily", ads.IsForFamily);
    ads.TestAds = data.Bool("TestAds", ads.TestAds);
    ads.AppID = data.String("AppID", "");
    ads.BannerID = data.String("BannerID", "");
    ads.MrecID = data.String("MrecID", "");
    ads.InterstitialID = data.String("InterstitialID", "");
    ads.RewardedID = data.String("RewardedID", "");
    ads.MaxSDKKey = data.String("MaxSDKKey", "");
    ads.MaxBanner = data.String("MaxBanner", "");
    ads.MaxInterstitial = data.String("MaxInterstitial", "");
    ads.MaxRewarded = data.String("MaxRewarded", "");
    ads.MaxAppOpen = data.String("MaxAppOpen", "");
    if (data.Has("BannerBgColor")) {
        ads.BannerBgColor = data.Get("BannerBgColor").Vec4();
    }
    const std::string width = data.String("BannerSize", "Full");
    // The width is checked before the conversion below, which would otherwise turn any misspelling
    // into Full.
    if (width != "Full" && width != "Half") {
        data.Get("BannerSize").Fail("not a banner width (Full, Half)");
    }
    ads.BannerSize = width == "Half" ? AdsManager::BannerWidth::Half : AdsManager::BannerWidth::Full;
    ads.BannerPos = Position(data, "BannerPos", ads.BannerPos);
    ads.MrecPos = Position(data, "MrecPos", ads.MrecPos);
    ads.PrivacyPolicy = data.String("PrivacyPolicy", "");
    ads.NextAppOpenDelay = data.Int("NextAppOpenDelay", ads.NextAppOpenDelay);
}

// The hashed identifier of a test device: 32 upper-case hexadecimal digits and an underscore.
bool IsTestDeviceHash(const std::string& text) {
    constexpr std::size_t digits = 32;
    // The length is tested first, so back() and end() - 1 are never evaluated on an empty string.
    // The range stops before the underscore, which is not a digit; lower-case a to f is refused.
    return text.size() == digits + 1 && text.back() == '_' &&
           std::all_of(text.begin(), text.end() - 1,
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

AdmobConsentController& AddConsentController(engine::GameObject& object, const engine::JsonField& data) {
    auto& consent = object.AddComponent<AdmobConsentController>();
    consent.TestDeviceID = data.String("TestDeviceID", consent.TestDeviceID);
    // The component's built-in identifier goes through the same check when the file gives none.
    if (!IsTestDeviceHash(consent.TestDeviceID)) {
        data.Get("TestDeviceID").Fail("not a test device hash (32 upper-case hexadecimal digits and \"_\")");
    }
    return consent;
}

// When the connectivity watch decides: "NeverShow", "OnUpdateLoop" (polling) or "OnSceneChange".
InternetPanelManager::PopupStatus InternetPopupVisibility(const engine::JsonField& data) {
    using Status = InternetPanelManager::PopupStatus;
    const std::string name = data.String("InternetPopupVisibility", "OnSceneChange");
    if (name == "NeverShow") {
        return Status::NeverShow;
    }
    if (name == "OnUpdateLoop") {
        return Status::OnUpdateLoop;
    }
    if (name != "OnSceneChange") {
        // Only an unknown name gets here; an absent key has already become OnSceneChange.
        data.Get("InternetPopupVisibility")
            .Fail("not a popup status (NeverShow, OnUpdateLoop, OnSceneChange)");
    }
    return Status::OnSceneChange;
}

} // namespace

AdsManager& AddAdsManager(engine::Engine& engine, const engine::JsonField& data) {
    const engine::Engine::ConstructionScope scope(engine);
    engine::GameObject& object = engine.CreateGameObject("AdsManager");
    auto& ads = object.AddComponent<AdsManager>();
    ReadEditorValues(ads, data);
    // The facade keeps handles to its siblings, and they share one object and so one lifetime.
    ads.Applovin = &object.AddComponent<AdNetworkAppLovin>();
    ads.Admob = &object.AddComponent<AdNetworkAdmob>();
    ads.ConsentSettings = &AddConsentController(object, data);
    ads.InternetPanel = &object.AddComponent<InternetPanelManager>();
    // Set after the component is added, so the value from the file replaces whatever it started
    // with.
    ads.InternetPanel->Visibility = InternetPopupVisibility(data);
    ads.RemoteConfig = &object.AddComponent<FetchAdsRemoteSettings>();
    return ads;
}

} // namespace adsetup
