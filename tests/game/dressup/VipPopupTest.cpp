// The VIP items popup in a real "Gameplay" round: it opens after 40 s of play (the theme wheel
// does not count), offers three different VIP stations of the scene's five, picks through a
// rewarded video, declines with an interstitial, and a video paid after play ended changes
// nothing in the outfit taken to the podium.

#include "engine/FrameClock.h"
#include "engine/LiveCalls.h"
#include "game/dressup/DressUpManager.h"
#include "game/dressup/ItemHolder.h"
#include "game/dressup/VIP_ItemsPopup.h"
#include "game/dressup/VipPopupBuilder.h"
#include "game/round/PlayingRound.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using roundtest::PlayingRound;

// Tests start play first, because StartPlay sets round, and then bring up the popup either by its
// timer, with StepUntilShown, or at once with ShowPopup. Buttons are pressed by name inside the
// popup's container; the counters on play.ads and the facade's pending reward then show what the
// press asked for. A video changes the outfit only when the test calls the reward. Popup and Ads
// look up the current instance on every call, so they follow a scene reload, while round has to be
// assigned again.
class VipPopupTest : public ::testing::Test {
protected:
    VipPopupTest() : play(dir.Path(), false) {}

    void StartPlay() { round = &play.StartPlay(); }
    [[nodiscard]] VIP_ItemsPopup& Popup() const { return *VIP_ItemsPopup::instance; }
    [[nodiscard]] bool Shown() const { return engine::IsShown(Popup().itemsContainerBG); }
    void StepUntilShown() {
        play.session->StepUntil([&] { return Shown(); });
    }
    bool PressItem(int k) {
        return PlayingRound::Press(*Popup().itemsContainerBG, "ItemButton_" + std::to_string(k));
    }
    bool PressNoThanks() {
        return PlayingRound::Press(*Popup().itemsContainerBG, VipPopupBuilder::declineButtonName);
    }
    [[nodiscard]] AdsManager& Ads() const { return *AdsManager::Instance; }

    // Declared before play because members are built in this order and play's constructor already
    // needs the path; the directory also outlives play on destruction.
    testsupport::TempDir dir;
    PlayingRound play;
    GameplayHandler* round = nullptr;
};

TEST_F(VipPopupTest, OpensAfterFortySecondsOfPlayAndPausesTheGame) {
    StartPlay();
    const double playStarted = engine::Time::time();
    // A timer that counted from the start of the scene would open the popup more than 5 s early,
    // far outside the tolerance of one and a half frames below.
    ASSERT_GT(playStarted, 5.0) << "the wheel took its time before play";
    StepUntilShown();
    EXPECT_NEAR(engine::Time::time() - playStarted, Popup().popupDelay, 1.5 / 60.0);
    EXPECT_EQ(Popup().popupDelay, 40.0f);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(engine::IsShown(play.Hud().playerUI));

    const float left = play.Timer().timeRemaining;
    // The 120 frames would be 2 s of round time if the clock were running.
    play.session->Step(120);
    EXPECT_EQ(play.Timer().timeRemaining, left) << "the round stands still while the offer is up";
    EXPECT_TRUE(Shown());
}

TEST_F(VipPopupTest, OffersThreeDifferentStationsOfFiveAndDrawsFromAllFiveEachTime) {
    StartPlay();
    ASSERT_EQ(Popup().itemHolders_VIP.size(), 5u);
    ASSERT_EQ(Popup().itemButtons.size(), 3u);
    std::set<const ItemHolder*> everOffered;
    // With an even draw of three from five, one station is missed in all 20 showings with a chance
    // of 0.4^20, about 1 in 90 million, so the final check for all five does not depend on luck.
    for (int showing = 0; showing < 20; ++showing) {
        Popup().ShowPopup();
        std::set<const ItemHolder*> offered;
        for (const auto& station : Popup().selectedItems) {
            ASSERT_TRUE(station);
            offered.insert(station.Get());
        }
        // The set drops duplicates, so a size of 3 proves that the three stations differ.
        EXPECT_EQ(offered.size(), 3u) << "showing " << showing;
        // Five stations less the three drawn leaves two. Finding 2 again at every showing means
        // the pool is refilled before each draw.
        EXPECT_EQ(Popup().includedItemHolders_VIP.size(), 2u);
        everOffered.insert(offered.begin(), offered.end());
        ASSERT_TRUE(PressNoThanks());
        play.session->Step();
    }
    EXPECT_EQ(everOffered.size(), 5u);
}

TEST_F(VipPopupTest, PickingAsksForTheStationsVideoAndDecliningShowsAnInterstitial) {
    StartPlay();
    struct Case {
        const char* name;
        bool pick;
    };
    StepUntilShown();
    // Declined first: a rewarded video holds the next interstitial back for a while.
    for (const Case& c : {Case{"decline", false}, Case{"pick", true}}) {
        SCOPED_TRACE(c.name);
        if (!Shown()) {
            Popup().ShowPopup(); // the round's 60 s hold one showing by the timer
        }
        // The counters run on from case to case, so each case compares against its own starting
        // values.
        const int rewarded = play.ads->rewardedShown;
        const int interstitials = play.ads->interstitialsShown;
        // Held from before the press, so the worn piece can be compared with the station that was
        // on offer.
        const engine::Handle<ItemHolder> first = Popup().selectedItems.at(0);
        ASSERT_TRUE(c.pick ? PressItem(0) : PressNoThanks());
        EXPECT_FALSE(Shown());
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_TRUE(engine::IsShown(play.Hud().playerUI));
        EXPECT_EQ(play.ads->rewardedShown - rewarded, c.pick ? 1 : 0);
        EXPECT_EQ(play.ads->interstitialsShown - interstitials, c.pick ? 0 : 1);
        if (c.pick) {
            Ads().InvokeReward();
            const auto& worn = round->playerDressUpManagerScript->EquippedItemsArray();
            EXPECT_TRUE(std::ranges::any_of(worn, [&](const EquippedItems& item) {
                return item.isVIP && item.indexOfDressThemeType == static_cast<int>(first->dressThemeType);
            })) << "the picked station's piece is worn";
        }
    }
}

TEST_F(VipPopupTest, AVipVideoPaidAfterPlayEndedChangesNothingScored) {
    StartPlay();
    StepUntilShown();
    ASSERT_TRUE(PressItem(0));
    // The podium's interstitial drops the facade's pending reward: the action is called as held.
    const std::function<void()> reward = Ads().OnRewardComplete;
    ASSERT_TRUE(reward);
    round->SetupPodium();
    ASSERT_TRUE(play.AtPodium());
    // This has to be a copy: a reference would change together with the outfit, and the comparison
    // after the reward could never fail.
    const std::vector<EquippedItems> scored = round->playerDressUpManagerScript->EquippedItemsArray();
    const int score = round->playerDressUpManagerScript->earnedRatingScore;

    reward();
    const auto& worn = round->playerDressUpManagerScript->EquippedItemsArray();
    // Stops the test on a size mismatch, since the loop indexes both lists by the size of one.
    ASSERT_EQ(worn.size(), scored.size());
    for (std::size_t k = 0; k < worn.size(); ++k) {
        EXPECT_EQ(worn[k].indexOfDressThemeType, scored[k].indexOfDressThemeType);
        EXPECT_EQ(worn[k].isVIP, scored[k].isVIP);
    }
    EXPECT_EQ(round->playerDressUpManagerScript->earnedRatingScore, score);
}

TEST_F(VipPopupTest, StaysClosedAtThePodiumAndInANewSceneUntilPlayStarts) {
    StartPlay();
    round->SetupPodium();
    // 45 s is 5 s more than the popup's delay, so a timer still running at the podium would have
    // opened it.
    play.session->Step(60 * 45);
    EXPECT_FALSE(Shown());

    round = &play.session->Load();
    EXPECT_TRUE(VIP_ItemsPopup::CanShow) << "a new scene starts with the timer stopped";
    // Nobody presses start in the new scene, so these 45 s pass before play and must not count
    // towards the delay.
    play.session->Step(60 * 45);
    EXPECT_FALSE(Shown()) << "the wheel does not count";
}

} // namespace
