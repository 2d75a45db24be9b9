// The facade's formats on the stand-in networks: pacing on the game clock, removed ads, the
// rewarded contract, the mediation network's one retry, app-open ads and banner switching.

#include "AdsWorld.h"
#include "monetization/ads/ThreadDispatcher.h"
#include "monetization/services/AnalyticsManager.h"

#include <gtest/gtest.h>

namespace {

using adstest::AdsWorld;
using adstest::Json;

// Adds up both networks, so a test needn't know which of them served the ad. The count covers the
// whole log and therefore only grows: a refused request leaves it as it was.
int Shows(const AdsWorld& world, const std::string& format) {
    return world.Count("mediation", "show", format) + world.Count("secondary", "show", format);
}

TEST(AdsFormatsTest, AnInterstitialThreeSecondsAfterTheFirstIsRefusedElevenSecondsAfterItShows) {
    AdsWorld world;
    ASSERT_TRUE(world.StartWithAdsReady());
    world.ads->ShowInterstitial("First");
    EXPECT_EQ(Shows(world, "Interstitial"), 1);
    ASSERT_TRUE(world.WatchToTheEnd());
    // Waits for the next ad to load, so that the refusal below can only come from the pacing and
    // not from a missing ad.
    ASSERT_TRUE(world.StepUntil([&] { return world.Mediation().HasInterstitial(false); }));
    world.ads->ShowInterstitial("ThreeSecondsLater");
    EXPECT_EQ(Shows(world, "Interstitial"), 1) << "paced: game time has not passed 10 s";
    // Eleven seconds of frames take the game clock past the ten-second gap, whatever had already
    // passed.
    world.Step(11.0f);
    world.ads->ShowInterstitial("ElevenSecondsLater");
    EXPECT_EQ(Shows(world, "Interstitial"), 2);
    // No frame is stepped after the request, so the show line is still the last one in the log.
    EXPECT_EQ(world.Traffic("mediation").back()["placement"], "ElevenSecondsLater")
        << "the show line's placement";
}

TEST(AdsFormatsTest, TheFirstInterstitialShowsAtOnceWhileHasInterstitialWaitsForTheFirstDelay) {
    // Start-up and loading are cut to 0.1 s each so that an ad is ready well before the ten-second
    // first delay ends.
    AdsWorld world(R"({"mediation":{"initSeconds":0.1,"loadSeconds":0.1}})");
    world.ads->Initialize_AdNetworks();
    ASSERT_TRUE(world.StepUntil([&] { return world.Mediation().HasInterstitial(false); }));
    // Guards the premise: past ten seconds the next check would no longer say anything about the
    // first delay.
    ASSERT_LT(engine::Time::time(), 10.0);
    EXPECT_FALSE(world.ads->HasInterstitial());
    // Only the query honours the first delay. The show call goes ahead at the same moment.
    world.ads->ShowInterstitial("Early");
    EXPECT_EQ(Shows(world, "Interstitial"), 1);
}

TEST(AdsFormatsTest, RemovedAdsLoadAndShowOnlyRewardedVideosAndTheyStillPay) {
    // The flag is stored before the ads object is built, as if an earlier run had left it.
    AdsWorld world("{}", [](engine::PrefsStore& prefs) { prefs.SetInt("RemoveAds", 1); });
    // Passing false skips the wait for an interstitial, which never loads here and would use up
    // the 30 s limit.
    ASSERT_TRUE(world.StartWithAdsReady(false));
    world.ads->ShowBanner();
    world.ads->ShowMREC();
    world.ads->ShowInterstitial("Menu");
    world.ads->ShowAppOpen();
    int paid = 0;
    world.ads->ShowRewarded([&paid] { ++paid; }, "Video");
    ASSERT_TRUE(world.WatchToTheEnd());
    // The reward may arrive some frames after the ad has closed, so the count is read only after
    // another second.
    world.Step(1.0f);
    EXPECT_EQ(paid, 1);
    for (const char* format : {"Banner", "MREC", "Interstitial", "AppOpen"}) {
        EXPECT_EQ(world.Count("mediation", "load", format) + world.Count("secondary", "load", format), 0)
            << format;
        EXPECT_EQ(Shows(world, format), 0) << format;
    }
    for (const Json& line : world.Traffic("mediation")) {
        if (line.value("call", "") == "initialize") {
            EXPECT_EQ(line["adUnits"], Json({"med-inter", "med-rewarded"}))
                << "the SDK starts with the interstitial and rewarded units only";
        }
    }
}

TEST(AdsFormatsTest, ARewardRunsOnceOnTheMainThreadAndAnEarlyCloseEarnsNothing) {
    AdsWorld world;
    ASSERT_TRUE(world.StartWithAdsReady());
    int paid = 0;
    world.ads->ShowRewarded([&paid] { ++paid; }, "Video");
    // Two seconds in, the ad is still running, so closing it now counts as leaving early.
    world.Step(2.0f);
    ASSERT_TRUE(world.engine.Module<sdk::MediationSdk>().CloseFullScreen());
    ASSERT_TRUE(world.WatchToTheEnd());
    world.Step(1.0f);
    EXPECT_EQ(paid, 0) << "closed before its end";
    EXPECT_TRUE(world.ads->OnRewardComplete) << "the action stays pending";

    ASSERT_TRUE(world.StepUntil([&] { return world.ads->HasRewarded(); }));
    // The new action replaces the one still pending. If both were kept, the count below would be
    // 2.
    world.ads->ShowRewarded([&paid] { ++paid; }, "Video");
    ASSERT_TRUE(world.WatchToTheEnd());
    world.Step(1.0f);
    EXPECT_EQ(paid, 1);
    // The first payment cleared the action, so this call finds nothing to run.
    world.ads->InvokeReward(); // a duplicate reward event
    EXPECT_EQ(paid, 1);
}

TEST(AdsFormatsTest, OfflineTheRewardedCallToastsAndKeepsNeitherActionNorPlacement) {
    AdsWorld world(R"({"network":{"online":false}})");
    AnalyticsManager::PlacementName = "before";
    // The connection is checked before anything is stored, so the refused call leaves the earlier
    // placement and the empty action as they were.
    world.ads->ShowRewarded([] {}, "Video");
    EXPECT_FALSE(world.ads->OnRewardComplete);
    EXPECT_EQ(AnalyticsManager::PlacementName, "before");
    EXPECT_EQ(world.Traffic("android").back()["message"], "Sorry, No Internet Connection!");
}

TEST(AdsFormatsTest, AnActionThatThrowsIsNotLeftPendingToPayTwice) {
    AdsWorld world;
    int runs = 0;
    // The action has to be cleared before it runs. If that happened only after it returned, the
    // exception would skip the clearing and the second queued call would raise the count to 2.
    world.ads->OnRewardComplete = [&runs] {
        ++runs;
        throw std::runtime_error("reward failed");
    };
    ThreadDispatcher::Enqueue([] { AdsManager::Instance->InvokeReward(); });
    ThreadDispatcher::Enqueue([] { AdsManager::Instance->InvokeReward(); });
    world.Step(0.1f);
    EXPECT_EQ(runs, 1);
}

TEST(AdsFormatsTest, TwoInterstitialLoadFailuresInARowGetOneRetry) {
    // A thousand failures outlast the test, so no load ever succeeds and resets the retry.
    AdsWorld world(R"({"mediation":{"failLoads":1000,"loadSeconds":0.5}})");
    ASSERT_TRUE(world.Start());
    // Twenty seconds leave room for many more rounds of 0.5 s loading and 2 s waiting, so a count
    // that stays at 2 shows that the retries have stopped.
    world.Step(20.0f);
    // Every load fails: the first failure of each format gets one retry 2 s later, the second none.
    EXPECT_EQ(world.Count("mediation", "load", "Interstitial"), 2);
    EXPECT_EQ(world.Count("mediation", "load", "Rewarded"), 2);
    EXPECT_FALSE(world.Mediation().Retries().reqInterstitialOnFail);
}

TEST(AdsFormatsTest, AForegroundEventSoonAfterAnInterstitialShowsNoAppOpenAd) {
    AdsWorld world;
    ASSERT_TRUE(world.StartWithAdsReady());
    world.ads->ShowAppOpen(); // the first request only loads one
    // The app-open ad must be loaded first, otherwise the count of 0 below could simply mean that
    // there was nothing to show.
    ASSERT_TRUE(
        world.StepUntil([&] { return world.engine.Module<sdk::MediationSdk>().IsReady("med-appopen"); }));
    world.Step(6.0f);
    world.ads->ShowInterstitial("Menu");
    ASSERT_TRUE(world.WatchToTheEnd());
    AdsManager::OnAppStateChanged(AdsManager::AppState::Foreground);
    world.Step(0.1f);
    EXPECT_EQ(Shows(world, "AppOpen"), 0);
    // The same event is refused right after the interstitial closes and accepted about six seconds
    // later, so only the time in between makes the difference.
    world.Step(6.0f);
    AdsManager::OnAppStateChanged(AdsManager::AppState::Foreground);
    world.Step(0.1f);
    EXPECT_EQ(Shows(world, "AppOpen"), 1);
}

TEST(AdsFormatsTest, ForFamiliesForegroundEventsNeverShowAppOpenAds) {
    AdsWorld world;
    // Must be set before start-up, because the consent tag is already the second line the
    // secondary network logs.
    world.ads->IsForFamily = true;
    ASSERT_TRUE(world.StartWithAdsReady());
    for (int k = 0; k < 3; ++k) {
        AdsManager::OnAppStateChanged(AdsManager::AppState::Foreground);
        // Seven seconds between events is longer than the gap that was enough in the test above,
        // so pacing can't explain why nothing loads.
        world.Step(7.0f);
    }
    EXPECT_EQ(world.Count("mediation", "load", "AppOpen"), 0);
    EXPECT_EQ(world.Traffic("secondary").at(1)["value"], true) << "tag for under age of consent";
}

TEST(AdsFormatsTest, OnTheFirstLaunchAutoShowStaysOffUntilAStartUpCompleted) {
    AdsWorld world;
    // No start-up has completed yet, so the request is dropped and not remembered. It has to be
    // made again after Start.
    world.ads->SetAppOpenAutoShow(true);
    EXPECT_FALSE(world.Mediation().ShowAppOpenOnLoad);
    ASSERT_TRUE(world.Start());
    world.ads->SetAppOpenAutoShow(true);
    EXPECT_TRUE(world.Mediation().ShowAppOpenOnLoad);
}

TEST(AdsFormatsTest, TheCollapsibleBannerStandsInUntilTheMediationBannerLoadsAndGivesWay) {
    // The slow start of the mediation network leaves time to see the other banner first.
    // ShowOnlyCollapsible is true by default, so a stored record has to switch it off.
    AdsWorld world(R"({"mediation":{"failLoads":0,"initSeconds":3}})", [](engine::PrefsStore& prefs) {
        prefs.SetString(AdsManager::remoteValuesKey, R"({"ShowOnlyCollapsible":false})");
    });
    // Asked for before either network has started: the wish is kept and served once one of them
    // can.
    world.ads->ShowBanner();
    world.ads->Initialize_AdNetworks();
    auto& secondary = world.engine.Module<sdk::SecondarySdk>();
    auto& mediation = world.engine.Module<sdk::MediationSdk>();
    ASSERT_TRUE(world.StepUntil([&] { return !secondary.ShownBanners().empty(); }));
    EXPECT_TRUE(secondary.ShownBanners().at(0).collapsible);
    EXPECT_TRUE(mediation.ShownBanners().empty());
    ASSERT_TRUE(world.StepUntil([&] { return !mediation.ShownBanners().empty(); }));
    EXPECT_TRUE(secondary.ShownBanners().empty()) << "the stand-in gave way";
    EXPECT_EQ(world.Traffic("mediation").back().value("format", ""), "Banner");
}

TEST(AdsFormatsTest, RepositioningToTheSamePlaceDoesNothingAndANewPlaceRemovesBothBanners) {
    AdsWorld world;
    ASSERT_TRUE(world.StartWithAdsReady());
    world.ads->ShowBanner();
    auto& secondary = world.engine.Module<sdk::SecondarySdk>();
    ASSERT_TRUE(world.StepUntil([&] { return !secondary.ShownBanners().empty(); }));
    // Calls to the networks leave a line, so an unchanged number of lines shows that nothing was
    // sent. Bottom and Full must therefore be the starting placement.
    const size_t lines = world.Traffic().size();
    world.ads->RepositionBanner(AdScreenPosition::Bottom, AdsManager::BannerWidth::Full);
    EXPECT_EQ(world.Traffic().size(), lines);
    world.ads->RepositionBanner(AdScreenPosition::Top, AdsManager::BannerWidth::Half);
    EXPECT_TRUE(secondary.ShownBanners().empty());
    EXPECT_TRUE(world.ads->BannerStatus) << "still wanted";
    // Repositioning only removes the banners. The new place takes effect with the next show call.
    world.ads->ShowBanner();
    ASSERT_TRUE(world.StepUntil([&] { return !secondary.ShownBanners().empty(); }));
    EXPECT_EQ(secondary.ShownBanners().at(0).position, "Top");
}

TEST(AdsFormatsTest, HideAllAndResumeBringBackExactlyTheKindsThatWereWanted) {
    AdsWorld world;
    ASSERT_TRUE(world.StartWithAdsReady());
    world.ads->ShowMREC();
    // Hiding clears the status but remembers which kinds were on. The plain banner was never asked
    // for, so resuming must not switch it on.
    world.ads->HideAllBanners();
    EXPECT_FALSE(world.ads->MrecStatus);
    world.ads->ResumeAllBanners();
    EXPECT_TRUE(world.ads->MrecStatus);
    EXPECT_FALSE(world.ads->BannerStatus);
}

TEST(AdsFormatsTest, RequestsCarryTheConsentExtraAndOnlyBannersAreCollapsible) {
    AdsWorld world("{}", [](engine::PrefsStore& prefs) { prefs.SetInt("UMP_isPersonalized", 0); });
    ASSERT_TRUE(world.StartWithAdsReady());
    world.ads->ShowBanner();
    world.Step(3.0f);
    for (const Json& line : world.Traffic("secondary")) {
        // Other lines have no extras to check.
        if (line.value("call", "") != "load") {
            continue;
        }
        EXPECT_EQ(line["extras"]["npa"], "1");
        // Compares two truth values, so it fails both when a banner lacks the extra and when
        // another format has it.
        EXPECT_EQ(line["extras"].contains("collapsible"), line["format"] == "Banner") << line.dump();
    }
}

} // namespace
