// Dress stations in a built "Gameplay" scene: the fill bar, ticket and video payments, the
// refreshes after them and the follow-ups, with the player standing on stations as its trigger
// contacts make it.

#include "game/dressup/ItemHolder.h"

#include "game/dressup/RandomSpawnedDress.h"
#include "game/dressup/VIP_ItemsPopup.h"
#include "game/round/UIManager.h"
#include "tests/game/dressup/StationRound.h"

#include <gtest/gtest.h>

namespace {

using stationtest::StationRound;

// Every test puts the player in contact with a station through StandOn, steps the session while
// the bar fills, and then reads the outfit, the tickets or the station's open state. A ticket pays
// as soon as the bar is full; a video station only leaves a pending reward, which the test pays
// with InvokeReward. Contact lasts until Leave is called, so tests that visit several stations may
// hold several contacts at once. Tests that expect 6 or 7 tickets build on the fixture's starting
// count of 7. The extra 0.1 s is six frames, which carries the wait past the moment of payment.
constexpr float fullFillSeconds = ItemHolder::fillSeconds + 0.1f;

class ItemHolderTest : public StationRound {};

TEST_F(ItemHolderTest, LeavingBeforeTheBarIsFullEmptiesItAndNothingIsPaid) {
    ItemHolder& station = OtherTheme(DressType::Head);
    StandOn(station, 1.0f);
    // One second must not fill the bar, so fillSeconds has to stay above 1. A single frame is then
    // less than 0.017 of the bar, and the tolerance of 0.02 allows for one frame more or less.
    EXPECT_NEAR(station.Fill(), 1.0f / ItemHolder::fillSeconds, 0.02f);

    Leave(station);
    EXPECT_EQ(station.Fill(), 0.0f);
    Wait(1.0f);
    EXPECT_EQ(station.Fill(), 0.0f) << "the fill stopped with the contact";
    EXPECT_FALSE(Wears(station));
    EXPECT_EQ(tickets->tickets, 7);

    StandOn(station, 0.5f);
    EXPECT_NEAR(station.Fill(), 0.5f / ItemHolder::fillSeconds, 0.02f) << "entering again starts from 0";
}

TEST_F(ItemHolderTest, AStationWithoutItsBarStillFillsAndPays) {
    ItemHolder& station = OtherTheme(DressType::Head);
    // The image only displays progress: the station keeps the fill itself, so payment must not
    // depend on a bar being assigned.
    station.fillBarImage = nullptr;
    StandOn(station, fullFillSeconds);
    EXPECT_TRUE(Wears(station));
    EXPECT_EQ(tickets->tickets, 6);
}

TEST_F(ItemHolderTest, ATicketPaymentWearsThePieceAndClosesOnlyWhatIsWorn) {
    ItemHolder& taken = OtherTheme(DressType::Head, 0);
    // The second argument skips matches in container order, so 0 and 1 give two different stations
    // of the same slot.
    ItemHolder& sameSlot = OtherTheme(DressType::Head, 1);
    StandOn(taken, fullFillSeconds);

    EXPECT_TRUE(Wears(taken));
    EXPECT_EQ(taken.Fill(), 0.0f);
    EXPECT_EQ(tickets->tickets, 6);
    EXPECT_EQ(tickets->ticketsText->text, "6");
    EXPECT_FALSE(IsOpen(taken));
    EXPECT_TRUE(IsOpen(sameSlot));

    // Every later refresh closes the worn station again while another theme of the slot stays open.
    for (const auto& refresh : {&ItemHolder::ActiveDeactiveItem, &ItemHolder::ActiveDeactiveItemOnReward}) {
        (sameSlot.*refresh)();
        // The refresh is called on sameSlot, but the worn station is checked too: one call has to
        // judge each station by its own piece, not just the station it is called on.
        EXPECT_FALSE(IsOpen(taken));
        EXPECT_TRUE(IsOpen(sameSlot));
    }
}

TEST_F(ItemHolderTest, WithoutTicketsOnlyVipStationsFill) {
    ItemHolder& ticket = OtherTheme(DressType::Feet, 0);
    ItemHolder& video = OtherTheme(DressType::Feet, 1);
    video.onRewarded = true;
    tickets->tickets = 0;

    // No station is left in between, so the ticket station is in contact for 1.5 s and the video
    // station for 1 s, and both must still read 0.
    StandOn(ticket, 0.5f);
    StandOn(video, 0.5f);
    StandOn(Vip(), 0.5f);
    EXPECT_EQ(ticket.Fill(), 0.0f);
    EXPECT_EQ(video.Fill(), 0.0f);
    // Half a second gives more than 0.3 of the bar only while fillSeconds is below about 1.67 (0.5
    // / 0.3).
    EXPECT_GT(Vip().Fill(), 0.3f);
}

TEST_F(ItemHolderTest, AVideoPaymentWearsThePieceOnlyWhenTheRewardArrives) {
    ItemHolder& station = OtherTheme(DressType::Bottoms);
    station.onRewarded = true;
    StandOn(station, fullFillSeconds);
    EXPECT_TRUE(VideoAsked());
    // The flag is raised when the video is asked for, not when it fails, and only the reward
    // clears it. Until then it means "not paid yet".
    EXPECT_TRUE(station.rewardedFailed);
    EXPECT_FALSE(IsOpen(station)) << "closed while the video is pending";
    EXPECT_FALSE(Wears(station));

    ads->InvokeReward();
    EXPECT_TRUE(Wears(station));
    EXPECT_FALSE(station.rewardedFailed);
    EXPECT_EQ(tickets->tickets, 7) << "a video payment spends no ticket";
    EXPECT_FALSE(IsOpen(station)) << "worn now";
}

TEST_F(ItemHolderTest, LeavingAStationWhoseVideoDidNotPayReopensIt) {
    ItemHolder& station = OtherTheme(DressType::Bottoms);
    station.onRewarded = true;
    StandOn(station, fullFillSeconds);
    ASSERT_TRUE(station.rewardedFailed);

    // Leave finds the flag still raised, takes the video as unpaid, and undoes the closing that
    // the full bar caused.
    Leave(station);
    EXPECT_TRUE(IsOpen(station));
    EXPECT_FALSE(station.rewardedFailed);
    EXPECT_FALSE(Wears(station));
}

TEST_F(ItemHolderTest, AClosedVipStationStillFillsAndAsksForAVideoAgain) {
    ItemHolder& vip = Vip();
    StandOn(vip, fullFillSeconds);
    ASSERT_TRUE(VideoAsked());
    ads->InvokeReward();
    ASSERT_TRUE(Wears(vip));
    ASSERT_FALSE(IsOpen(vip)) << "its piece is worn";
    // The outfit record has one entry per slot, indexed by the numeric value of DressType.
    EXPECT_TRUE(player->equippedItemsArray->at(static_cast<size_t>(vip.dressType)).isVIP);

    Leave(vip);
    StandOn(vip, fullFillSeconds);
    EXPECT_TRUE(VideoAsked()) << "the VIP precondition ignores whether the station is open";
}

// Notes at the moment the more-tickets offer opens what the player wears and whether the
// follow-ups (here: the spawned dress choosing a slot) have run yet.
class OfferProbe : public engine::Component {
public:
    std::function<void()> onShown;

protected:
    void OnEnable() override {
        // AddComponent returns before the test can assign the callback, so an enable without one
        // must do nothing.
        if (onShown) {
            onShown();
        }
    }
};

TEST_F(ItemHolderTest, TheSeventhTicketWearsThePieceThenOpensTheOfferThenRunsTheFollowUps) {
    auto& spawned =
        session->Engine().CreateGameObject("RandomSpawnedDress").AddComponent<RandomSpawnedDress>();
    round->randomSpawnedDressScript = &spawned;
    engine::GameObject& panel = session->Engine().CreateGameObject("MoreTicketsPanel");
    // The panel is hidden before the probe is added, so OnEnable first runs when the payment
    // activates the panel, in the middle of the sequence under test.
    panel.SetActive(false);
    UIManager::instance->moreTickesPanel = &panel;

    ItemHolder& last = OtherTheme(DressType::Accessories);
    // Both flags start at the opposite of the expected value, so a probe that never ran fails the
    // test.
    bool wornWhenOffered = false;
    bool followUpsBeforeOffer = true;
    panel.AddComponent<OfferProbe>().onShown = [&] {
        wornWhenOffered = Wears(last);
        followUpsBeforeOffer = spawned.canInteract;
    };

    tickets->tickets = 1;
    StandOn(last, fullFillSeconds);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_TRUE(wornWhenOffered);
    EXPECT_FALSE(followUpsBeforeOffer);
    EXPECT_TRUE(spawned.canInteract) << "the follow-ups ran after the offer";
    EXPECT_EQ(tickets->tickets, 0);
    EXPECT_EQ(round->currentItemHolder.Get(), &last);
    // The offer stops scaled time during StandOn's wait; the remaining frames are still stepped,
    // but game time stands still.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(IsOpen(OtherTheme(DressType::Head))) << "ordinary stations close with the offer";
    EXPECT_TRUE(IsOpen(Vip()));
}

TEST_F(ItemHolderTest, OnlyPaymentsAtOrdinaryStationsLetTheSpawnedDressChooseAgain) {
    auto& spawned =
        session->Engine().CreateGameObject("RandomSpawnedDress").AddComponent<RandomSpawnedDress>();
    round->randomSpawnedDressScript = &spawned;
    struct Case {
        const char* name;
        bool vip;
        bool video;
        bool chooses;
        // The ticket and the ordinary video both use the Feet slot. The ticket's station is worn
        // and closed by then, so the video takes the next match; the VIP row ignores this value.
        int skip; // a station of its own
    };
    for (const Case c : {Case{"ticket", false, false, true, 0}, Case{"ordinary video", false, true, true, 1},
                         Case{"VIP video", true, true, false, 0}}) {
        // Cleared for each case, or the choice allowed by an earlier payment would still be set
        // when the VIP case is checked.
        spawned.canInteract = false;
        ItemHolder& station = c.vip ? Vip() : OtherTheme(DressType::Feet, c.skip);
        station.onRewarded = c.video;
        StandOn(station, fullFillSeconds);
        if (c.video) {
            ads->InvokeReward();
        }
        EXPECT_TRUE(Wears(station)) << c.name;
        EXPECT_EQ(spawned.canInteract, c.chooses) << c.name;
        Leave(station);
    }
}

TEST_F(ItemHolderTest, TheRequiredDressShowsWhileTheOutfitIsIncomplete) {
    engine::GameObject& requiredDress = session->Engine().CreateGameObject("GetRequiredDress");
    round->getRequiredDressGO = &requiredDress;
    requiredDress.SetActive(false);

    StandOn(Station(round->requiredDressThemeType, DressType::Head), fullFillSeconds);
    EXPECT_TRUE(requiredDress.activeSelf());
    EXPECT_EQ(player->earnedRatingScore, 1);

    for (const DressType slot :
         {DressType::Clothes, DressType::Bottoms, DressType::Feet, DressType::Accessories}) {
        // Five payments out of 7 tickets leave 2, so the last-ticket offer never pauses the game
        // in this loop.
        StandOn(Station(round->requiredDressThemeType, slot), fullFillSeconds);
    }
    // Each worn piece of the required theme scores one point: 1 after the head piece, 5 with all
    // five slots.
    EXPECT_EQ(player->earnedRatingScore, 5);
    EXPECT_FALSE(requiredDress.activeSelf()) << "a complete outfit hides it";
}

TEST_F(ItemHolderTest, TheFirstHeadPieceSwitchesTheHairColourStationsOn) {
    UIManager& hud = *UIManager::instance;
    hud.selectedHairColorMaterial = engine::Material{};
    // Clothes go first because the head piece switches the stations on, after which this check
    // could no longer show that other slots leave them off.
    StandOn(OtherTheme(DressType::Clothes), fullFillSeconds);
    EXPECT_FALSE(hud.isHairColorEnabled);
    EXPECT_TRUE(hud.selectedHairColorMaterial.has_value()) << "only a head piece clears the hair colour";

    StandOn(OtherTheme(DressType::Head), fullFillSeconds);
    EXPECT_TRUE(hud.isHairColorEnabled);
    EXPECT_FALSE(hud.selectedHairColorMaterial.has_value());
}

class TutorialItemHolderTest : public StationRound {
protected:
    TutorialItemHolderTest() : StationRound(true) {}
};

TEST_F(TutorialItemHolderTest, TheLastTicketClosesEveryStationInsteadOfAnOffer) {
    tickets->tickets = 1;
    ItemHolder& station = OtherTheme(DressType::Clothes);
    StandOn(station, fullFillSeconds);
    EXPECT_TRUE(Wears(station));
    // In a normal round the last station is remembered here along with the offer; the tutorial
    // makes no offer, so the handle stays empty.
    EXPECT_FALSE(round->currentItemHolder);
    for (const auto& object : ItemHolder::itemHolderGameObjects) {
        EXPECT_FALSE(IsOpen(*object->GetComponent<ItemHolder>())) << object->name;
    }
    EXPECT_FALSE(UIManager::instance->isHairColorEnabled) << "no hair-colour stations in the tutorial";
}

} // namespace
