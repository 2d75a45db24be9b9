#pragma once
// Process-wide ad flags. They live in the preference store (connectivity comes from the
// device); this class keeps no state of its own. Main thread only (the store is).
//
//   "RemoveAds"      1: ads removed (read only here)
//   "PrivacyPolicy"  1: the privacy policy was accepted (AcceptPolicy)
//   "UseLogs"        1: diagnostic logs on (EnableLogs); also switches the engine log

#include "monetization/services/AdFormat.h"

#include <optional>
#include <string>

class AdConstants {
public:
    AdConstants() = delete;

    static constexpr const char* removeAdsKey = "RemoveAds";
    static constexpr const char* privacyPolicyKey = "PrivacyPolicy";
    static constexpr const char* useLogsKey = "UseLogs";

    // The device reports some network reachability (scripted by --sdk-config, else the
    // machine's state in the window; headless online).
    [[nodiscard]] static bool InternetAvailable();
    [[nodiscard]] static bool AdsRemoved();
    [[nodiscard]] static bool PolicyAccepted();
    // The stored logs flag. The desktop build has no editor, so the store always decides.
    [[nodiscard]] static bool UseLogs();

    // Stores "PrivacyPolicy" = 1 and saves the store at once.
    static void AcceptPolicy();
    // Shows the short toast "Logs Enabled", stores "UseLogs" = 1, saves at once and switches the
    // engine log on.
    static void EnableLogs();
    // Switches the engine log on or off from the stored flag (at start-up and when the ads
    // facade is created).
    static void ApplyLogsSwitch();

    // The secondary network's published test ad unit of a format; nothing for RewardedInt.
    [[nodiscard]] static std::optional<std::string> GetAdmobTestID(AdFormat format);
};
