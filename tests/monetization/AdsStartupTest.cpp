// The ads layer's start-up on the stand-in networks: the routine's steps on real time, the
// start-up report, the remote settings record and the memory figures.

#include "AdsWorld.h"
#include "monetization/services/AdmobConsentController.h"

#include <gtest/gtest.h>

namespace {

using adstest::AdsWorld;
using adstest::Json;

// Reads the file itself because the world's own reader drops the time. The name may stand under
// "call" or "event", and -1 means it was not found, as no logged time is negative.
double FirstTime(const AdsWorld& world, const std::string& sdk, const std::string& event) {
    std::ifstream in(world.dir.Path() / "sdk-traffic.jsonl");
    for (std::string text; std::getline(in, text);) {
        const Json line = Json::parse(text);
        if (line["sdk"] == sdk && (line.value("call", "") == event || line.value("event", "") == event)) {
            return line["t"].get<double>();
        }
    }
    return -1.0;
}

TEST(AdsStartupTest, TheNetworksStartOneSecondApartAndTheFirstLaunchEndsWithTheRoutine) {
    AdsWorld world;
    EXPECT_EQ(AdsManager::isFirstLaunch(), 0);
    ASSERT_TRUE(world.Start());
    const double started = FirstTime(world, "appServices", "checkDependencies");
    // Times are measured from the dependency check: 3 s to the secondary network and 4 s to
    // mediation. The tolerance of 0.05 s is three frames at 60 per second.
    EXPECT_NEAR(FirstTime(world, "secondary", "initialize") - started, 3.0, 0.05);
    EXPECT_NEAR(FirstTime(world, "mediation", "initialize") - started, 4.0, 0.05);
    EXPECT_EQ(AdsManager::isFirstLaunch(), 1);
    EXPECT_EQ(world.Count("attribution", "trackThirdPartySharing"), 1);
    EXPECT_EQ(world.Traffic("attribution").at(0)["partnerSharingSettings"].dump(),
              R"({"google_dma":{"ad_personalization":"1","ad_user_data":"1","eea":"0"}})");
}

TEST(AdsStartupTest, ASecondStartOnlyLogsAnError) {
    AdsWorld world;
    ASSERT_TRUE(world.Start());
    world.ads->Initialize_AdNetworks();
    // Eight seconds is twice what the routine needs to reach mediation, so a second run would have
    // shown up in the count by then.
    world.Step(8.0f);
    EXPECT_EQ(world.Count("mediation", "initialize"), 1);
    EXPECT_EQ(world.Count("android", "logError"), 1);
}

TEST(AdsStartupTest, OfflineTheRoutineWaitsAndStartsNoNetwork) {
    // The connection comes back at 20 s, between the two checks below.
    AdsWorld world(R"({"network":{"online":false,"changes":[{"at":20,"online":true}]}})");
    world.ads->Initialize_AdNetworks();
    // Online, mediation would have started after about 4 s, so at 15 s only the missing connection
    // can be holding it back.
    world.Step(15.0f);
    EXPECT_EQ(world.Count("mediation", "initialize"), 0);
    EXPECT_EQ(world.Count("appServices", "fetch"), 0);
    // The wait allows 30 s more, up to about 45 s, which covers the return of the connection and
    // the whole routine.
    EXPECT_TRUE(world.StepUntil([&] { return world.ads->StartupFinished(); }));
    EXPECT_EQ(world.Count("mediation", "initialize"), 1);
}

TEST(AdsStartupTest, AnUnchangedVersionSendsOnlyThePersonalizedReport) {
    std::string version;
    {
        AdsWorld first; // one engine at a time
        ASSERT_TRUE(first.Start());
        // Taken from a finished run rather than written out here, so the test holds for any
        // version.
        version = first.engine.Prefs().GetString(AdsManager::appVersionKey);
    }
    EXPECT_FALSE(version.empty());
    // This world has a directory of its own, so the version is all that carries over. Everything
    // else is as on a fresh install.
    AdsWorld second("{}",
                    [&](engine::PrefsStore& prefs) { prefs.SetString(AdsManager::appVersionKey, version); });
    ASSERT_TRUE(second.Start());
    std::vector<std::string> extras;
    for (const Json& line : second.Traffic("secondAnalytics")) {
        if (line.value("name", "") == "Extras") {
            extras.push_back(line["params"].get<std::string>());
        }
    }
    EXPECT_EQ(extras,
              (std::vector<std::string>{R"({"Monetization":{"PersonalizedAds":{"True":"NotRequired"}}})"}));
}

// Megabytes are divided by 1024, rounded up and capped at 8. So 4097 gives 4.001, which becomes 5
// whole or 4.1 in tenths; 3815 gives 3.726, which becomes 4 or 3.8; and 9000 gives 8.79, which is
// cut to 8 in both.
TEST(AdsStartupTest, MemoryFiguresRoundUpToWholeAndTenthGigabytes) {
    struct Case {
        int megabytes;
        int gb;
        float chunks;
    };
    for (const Case& c : {Case{1024, 1, 1.0f}, Case{4096, 4, 4.0f}, Case{4097, 5, 4.1f}, Case{7168, 7, 7.0f},
                          Case{7169, 8, 7.1f}, Case{3815, 4, 3.8f}, Case{9000, 8, 8.0f}}) {
        EXPECT_EQ(AdsManager::GetRamInGB(c.megabytes), c.gb) << c.megabytes;
        EXPECT_FLOAT_EQ(AdsManager::GetRamInChunks(c.megabytes), c.chunks) << c.megabytes;
    }
}

TEST(AdsStartupTest, AFreshInstallStoresTheDefaultRecordAtTheFirstRead) {
    AdsWorld world;
    // This read also writes the record, so it must come before the check of the stored text. That
    // text is compared exactly, including the order of its keys.
    EXPECT_TRUE(AdsManager::RemoteSettings().ShowOnlyCollapsible);
    EXPECT_EQ(world.engine.Prefs().GetString(AdsManager::remoteValuesKey),
              R"({"ShowInternetPopup":true,"NextInterstitialDelay":10,"FirstInterstitialDelay":10,)"
              R"("ShowMediationOn2GB":true,"ShowAdmob":true,"ShowAdmobBanner":true,"InGameAd":true,)"
              R"("ShowOnlyCollapsible":true})");
}

TEST(AdsStartupTest, TheStoredCopyOfAnEarlierRunIsInForceBeforeAnyFetch) {
    AdsWorld world("{}", [](engine::PrefsStore& prefs) {
        prefs.SetString(AdsManager::remoteValuesKey,
                        R"({"NextInterstitialDelay":30,"ShowOnlyCollapsible":false})");
    });
    // The networks are never started in this test, so the value of 30 can only come from the
    // stored copy and not from a fetch.
    EXPECT_EQ(AdsManager::RemoteSettings().NextInterstitialDelay, 30);
    EXPECT_FALSE(AdsManager::RemoteSettings().ShowOnlyCollapsible);
}

TEST(AdsStartupTest, PrivacyPolicyOpensTheAddressAndPushesTheNextAppOpenBack) {
    AdsWorld world;
    world.ads->VisitPrivacyPolicy();
    EXPECT_EQ(world.Traffic("android").back()["address"], "https://example.org/privacy");
    // No frame has passed since the call, so the timer still holds almost all of what was added.
    EXPECT_GT(world.ads->AppOpenTimer, 4.9f);

    // With an empty address the same call shows a message instead of opening a page.
    world.ads->PrivacyPolicy.clear();
    world.ads->VisitPrivacyPolicy();
    EXPECT_EQ(world.Traffic("android").back()["message"], "PrivacyPolicy is missing!");
}

} // namespace
