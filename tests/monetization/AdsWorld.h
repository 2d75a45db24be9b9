#pragma once
// The ads layer on the stand-in networks, as a test drives it: an engine whose stand-ins follow
// the given config, the ads object as the splash builds it (with test ad units), a frame stepper
// and the traffic log read back.

#include "engine/Engine.h"
#include "engine/FrameClock.h"
#include "engine/JsonField.h"
#include "monetization/ads/AdNetworkAdmob.h"
#include "monetization/ads/AdNetworkAppLovin.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/AdsManagerSetup.h"
#include "sdk/MediationSdk.h"
#include "sdk/SecondarySdk.h"
#include "sdk/StandInHost.h"
#include "support/TempDir.h"

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace adstest {

using Json = nlohmann::ordered_json;

constexpr float frameSeconds = 1.0f / 60.0f;

inline const char* const adUnits = R"({
  "BannerID": "sec-banner", "MrecID": "sec-mrec", "InterstitialID": "sec-inter", "RewardedID": "sec-rewarded",
  "MaxSDKKey": "key", "MaxBanner": "med-banner", "MaxInterstitial": "med-inter", "MaxRewarded": "med-rewarded",
  "MaxAppOpen": "med-appopen", "PrivacyPolicy": "https://example.org/privacy"
})";

class AdsWorld {
public:
    testsupport::TempDir dir;
    engine::Engine engine{{dir.Path(), 1, {}}};
    AdsManager* ads = nullptr;

    // `prefs` run before the ads object exists (stored flags of an earlier run).
    explicit AdsWorld(const std::string& config = "{}",
                      const std::function<void(engine::PrefsStore&)>& prefs = {},
                      const std::string& editorValues = adUnits) {
        AdsManager::ForgetRemoteSettings();
        engine.Module<sdk::StandInHost>().Configure(sdk::StandInConfig::Parse(config),
                                                    sdk::StandInMode::Headless);
        engine.Prefs().SetInt("UseLogs", 1);
        if (prefs) {
            prefs(engine.Prefs());
        }
        ads = &adsetup::AddAdsManager(engine, engine::JsonDocument::Parse(editorValues, "ads").Root());
        engine.Step(frameSeconds); // the facade's first frame starts the dispatcher
    }
    ~AdsWorld() { AdsManager::ForgetRemoteSettings(); }

    AdNetworkAppLovin& Mediation() const { return *ads->Applovin; }
    AdNetworkAdmob& Secondary() const { return *ads->Admob; }

    void Step(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / frameSeconds + 0.5f); ++frame) {
            engine.Step(frameSeconds);
        }
    }
    // Steps until `done`, at most `limit` seconds of real time; whether it was reached.
    bool StepUntil(const std::function<bool()>& done, float limit = 30.0f) {
        for (int frame = 0; frame < static_cast<int>(limit / frameSeconds) && !done(); ++frame) {
            engine.Step(frameSeconds);
        }
        return done();
    }
    // Starts the ads layer and steps until the start-up routine has finished.
    bool Start() {
        ads->Initialize_AdNetworks();
        return StepUntil([this] { return ads->StartupFinished(); });
    }
    // Starts the layer and waits until both networks hold a rewarded video (and, unless ads are
    // removed, an interstitial).
    bool StartWithAdsReady(bool interstitials = true) {
        return Start() && StepUntil([this, interstitials] {
                   return Mediation().HasRewarded(false) &&
                          (!interstitials || Mediation().HasInterstitial(false));
               });
    }
    // Steps through a full-screen ad on screen until it has closed.
    bool WatchToTheEnd() {
        return StepUntil([this] { return !engine.IsApplicationPauseHeld(); }, 60.0f);
    }

    // Traffic lines, without the time; only those of `sdk` when given.
    [[nodiscard]] std::vector<Json> Traffic(const std::string& sdk = "") const {
        std::ifstream in(dir.Path() / "sdk-traffic.jsonl");
        std::vector<Json> lines;
        for (std::string text; std::getline(in, text);) {
            Json line = Json::parse(text, nullptr, false);
            if (line.is_discarded() || (!sdk.empty() && line["sdk"] != sdk)) {
                continue;
            }
            line.erase("t");
            lines.push_back(std::move(line));
        }
        return lines;
    }
    // How many lines of `sdk` have the call or event `name` (and the format, when given).
    [[nodiscard]] int Count(const std::string& sdk, const std::string& name,
                            const std::string& format = "") const {
        int count = 0;
        for (const Json& line : Traffic(sdk)) {
            const bool named = line.value("call", "") == name || line.value("event", "") == name;
            if (named && (format.empty() || line.value("format", "") == format)) {
                ++count;
            }
        }
        return count;
    }
};

} // namespace adstest
