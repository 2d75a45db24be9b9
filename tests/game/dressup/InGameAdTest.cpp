// The in-game interstitial at the dress stations of a built "Gameplay" scene: offered at the first
// paid dress change that leaves a ticket once 30 s of scaled time have passed since the scene's
// first frame (wheel included) or since the last offer, while the remote "InGameAd" switch is on
// and the facade holds an interstitial its pacing allows.

#include "monetization/ads/InGameAd.h"

#include "engine/FrameClock.h"
#include "engine/LiveCalls.h"
#include "game/round/ScriptedAds.h"
#include "game/round/UIManager.h"
#include "monetization/services/AnalyticsManager.h"
#include "tests/game/dressup/StationRound.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr float fullFillSeconds = ItemHolder::fillSeconds + 0.1f;
constexpr float adPanelSeconds = 2.0f; // the loading panel's bar and a margin

class InGameAdTest : public stationtest::StationRound {
protected:
    InGameAdTest() {
        AdsManager::ForgetRemoteSettings();
        auto& source = ads->gameObject().AddComponent<roundtest::ScriptedAdSource>();
        source.network = network;
        ads->Applovin = &source;
    }
    ~InGameAdTest() override { AdsManager::ForgetRemoteSettings(); }

    // Waits until `secondsSinceFirstFrame` of game time have passed since the scene's first
    // frame less one fill, then fills a ticket station: the change lands at that moment.
    void PaidChangeAt(float secondsSinceFirstFrame, int ticketsBefore, int station = 0) {
        const auto sinceFirstFrame = static_cast<float>(engine::Time::time() - firstFrame);
        Wait(std::max(0.0f, secondsSinceFirstFrame - fullFillSeconds - sinceFirstFrame));
        tickets->tickets = ticketsBefore;
        ItemHolder& holder = OtherTheme(slots[station]);
        StandOn(holder, fullFillSeconds);
        Leave(holder);
    }
    // Lets the loading panel run out; returns whether it asked for the in-game interstitial.
    bool PanelAskedForTheAd() {
        const int before = network->interstitialsShown;
        const bool panelShown = engine::IsShown(UIManager::instance->loadingAdsPanel);
        session->Step(static_cast<int>(adPanelSeconds * 60.0f));
        const bool asked = network->interstitialsShown > before;
        EXPECT_EQ(panelShown, asked) << "the panel is what asks for the ad";
        if (asked) {
            EXPECT_EQ(AnalyticsManager::PlacementName, "GamePlay_InGameAd");
            EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "play resumes after the panel";
        }
        return asked;
    }

    std::shared_ptr<roundtest::ScriptedNetwork> network = std::make_shared<roundtest::ScriptedNetwork>();
    // The scene's first frame ran in the last step of Load().
    double firstFrame = engine::Time::time() - roundtest::frameSeconds;
    const DressType slots[3] = {DressType::Head, DressType::Clothes, DressType::Feet};
};

struct OfferCase {
    const char* name;
    float changeAt;    // seconds of scaled time since the scene's first frame
    int ticketsBefore; // the change spends one
    bool remoteOn;
    bool interstitialReady;
    bool offered;
};

class InGameAdOfferTest : public InGameAdTest, public testing::WithParamInterface<OfferCase> {};

TEST_P(InGameAdOfferTest, AtTheFirstPaidChangeThatLeavesATicketAfterThePeriod) {
    const OfferCase& row = GetParam();
    if (!row.remoteOn) {
        AdsRemoteSettings settings;
        settings.InGameAd = false;
        AdsManager::SetRemoteSettings(settings);
    }
    network->interstitialReady = row.interstitialReady;
    PaidChangeAt(row.changeAt, row.ticketsBefore);
    EXPECT_EQ(InGameAd::CanShow, !row.offered && row.changeAt > 30.0f)
        << "an opportunity that found no ad is kept for the next change";
    EXPECT_EQ(PanelAskedForTheAd(), row.offered);
}

INSTANTIATE_TEST_SUITE_P(Cases, InGameAdOfferTest,
                         testing::Values(OfferCase{"BeforeThePeriodNothing", 28.0f, 7, true, true, false},
                                         OfferCase{"AfterThePeriodOffered", 31.0f, 7, true, true, true},
                                         OfferCase{"TheLastTicketSpentNothing", 31.0f, 1, true, true, false},
                                         OfferCase{"OneTicketLeftOffered", 31.0f, 2, true, true, true},
                                         OfferCase{"NoInterstitialReadyNothing", 31.0f, 7, true, false,
                                                   false},
                                         OfferCase{"RemoteSwitchOffNothing", 31.0f, 7, false, true, false}),
                         [](const testing::TestParamInfo<OfferCase>& info) { return info.param.name; });

TEST_F(InGameAdTest, TheNextPeriodCountsFromTheOfferAndAKeptOpportunityWaitsForAnAd) {
    network->interstitialReady = false;
    PaidChangeAt(31.0f, 7, 0);
    EXPECT_FALSE(PanelAskedForTheAd());
    network->interstitialReady = true;
    PaidChangeAt(40.0f, 6, 1);
    EXPECT_TRUE(PanelAskedForTheAd()) << "the kept opportunity is taken by the next change";

    // The panel stopped scaled time for its bar; the next period starts at the offer.
    PaidChangeAt(60.0f, 5, 2);
    EXPECT_FALSE(PanelAskedForTheAd()) << "20 s after the offer";
    EXPECT_FALSE(InGameAd::CanShow);
}

TEST_F(InGameAdTest, TimeScaleZeroStopsTheCount) {
    engine::Time::SetTimeScale(0.0f);
    session->Step(40 * 60);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FALSE(InGameAd::CanShow);
    PaidChangeAt(20.0f, 7);
    EXPECT_FALSE(PanelAskedForTheAd());
}

} // namespace
