/*
 * Converts the remote ad settings to and from JSON. Reading starts from a default record and
 * overwrites the fields whose keys are present, while one bad value rejects the whole text, so a
 * caller gets a complete record or nothing. A key added to one direction must be added to the
 * other.
 */
#include "monetization/ads/AdsRemoteSettings.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

bool ReadBool(const Json& object, const char* key, bool& field) {
    const auto it = object.find(key);
    // A missing key counts as success and leaves the default in place; only a wrong type fails.
    if (it == object.end()) {
        return true;
    }
    if (!it->is_boolean()) {
        return false;
    }
    field = it->get<bool>();
    return true;
}

bool ReadInt(const Json& object, const char* key, std::int32_t& field) {
    const auto it = object.find(key);
    if (it == object.end()) {
        return true;
    }
    // A number written with a fraction, even 10.0, is not an integer here and is refused.
    if (!it->is_number_integer()) {
        return false;
    }
    const auto value = it->get<long long>();
    // Checked at the wider type before narrowing: 3000000000 is rejected instead of wrapping to a
    // negative delay.
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    field = static_cast<std::int32_t>(value);
    return true;
}

} // namespace

std::string AdsRemoteSettings::ToJson() const {
    // The ordered type keeps insertion order; the plain one would sort the keys and change the
    // stored text.
    nlohmann::ordered_json json;
    json["ShowInternetPopup"] = ShowInternetPopup;
    json["NextInterstitialDelay"] = NextInterstitialDelay;
    json["FirstInterstitialDelay"] = FirstInterstitialDelay;
    json["ShowMediationOn2GB"] = ShowMediationOn2GB;
    json["ShowAdmob"] = ShowAdmob;
    json["ShowAdmobBanner"] = ShowAdmobBanner;
    json["InGameAd"] = InGameAd;
    json["ShowOnlyCollapsible"] = ShowOnlyCollapsible;
    return json.dump();
}

std::optional<AdsRemoteSettings> AdsRemoteSettings::FromJson(std::string_view text) {
    // With exceptions off, malformed text yields a discarded value, which is not an object and so
    // ends in the same refusal.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    AdsRemoteSettings settings;
    const bool ok = ReadBool(json, "ShowInternetPopup", settings.ShowInternetPopup) &&
                    ReadInt(json, "NextInterstitialDelay", settings.NextInterstitialDelay) &&
                    ReadInt(json, "FirstInterstitialDelay", settings.FirstInterstitialDelay) &&
                    ReadBool(json, "ShowMediationOn2GB", settings.ShowMediationOn2GB) &&
                    ReadBool(json, "ShowAdmob", settings.ShowAdmob) &&
                    ReadBool(json, "ShowAdmobBanner", settings.ShowAdmobBanner) &&
                    ReadBool(json, "InGameAd", settings.InGameAd) &&
                    ReadBool(json, "ShowOnlyCollapsible", settings.ShowOnlyCollapsible);
    if (!ok) {
        return std::nullopt;
    }
    return settings;
}
