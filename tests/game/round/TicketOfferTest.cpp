// The more-tickets offer and the HUD's more-tickets button on the real "Gameplay" scene with its
// dress stations.

#include "game/dressup/DressUpManager.h"
#include "game/dressup/ItemHolder.h"
#include "game/round/PlayerManager.h"
#include "game/round/PlayingRound.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using roundtest::PlayingRound;

bool Showing(const engine::Handle<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

// Both switches have to be on. activeSelf reads the canvas's own switch, so a parent that is off
// does not make a station count as closed.
bool Open(const ItemHolder& station) {
    return station.canPlayerInteract && station.canvas->activeSelf();
}

// A normal round in play whose player has spent every ticket while standing on an ordinary
// station, and wears the piece of another.
class TicketOfferTest : public ::testing::Test {
protected:
    // Declared before the round, which keeps its data there, so the directory is removed last.
    testsupport::TempDir dir;
    PlayingRound play{dir.Path(), false};
    GameplayHandler* round = nullptr;
    std::vector<ItemHolder*> ordinary;
    std::vector<ItemHolder*> vip;
    ItemHolder* standingOn = nullptr;
    ItemHolder* worn = nullptr;

    void SetUp() override {
        round = &play.StartPlay();
        play.session->Step();
        for (const auto& object : ItemHolder::itemHolderGameObjects) {
            ItemHolder* station = object->GetComponent<ItemHolder>();
            (station->isVIP ? vip : ordinary).push_back(station);
        }
        // One station is stood on, one supplies the worn piece, and at least one more is needed
        // for the reward test's loop, which starts at index 2.
        ASSERT_GE(ordinary.size(), 3u);
        ASSERT_FALSE(vip.empty());
        standingOn = ordinary[0];
        worn = ordinary[1];
        // The piece is put on before the offer opens, since the reward later compares each station
        // with what the player wears.
        round->playerDressUpManagerScript->ChangeDress(worn->dressThemeType, worn->dressType, false);
        // Setting the count directly does not touch the HUD text, hence the refresh after it.
        PlayerManager::instance->tickets = 0;
        PlayerManager::instance->RefreshTicketsUI();
        // The station under the player has to be known before the offer opens, because the reward
        // treats it differently. The offer is then opened directly, without waiting for a station
        // to run out of tickets.
        round->currentItemHolder = standingOn;
        round->OnNotEnoughTickets();
    }

    engine::GameObject& Panel() const { return *play.Hud().moreTickesPanel; }
};

TEST_F(TicketOfferTest, RunningOutClosesTheOrdinaryStationsAndPausesOnTheOffer) {
    EXPECT_TRUE(Showing(play.Hud().moreTickesPanel));
    EXPECT_FALSE(Showing(play.Hud().playerUI));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    for (const ItemHolder* station : ordinary) {
        EXPECT_FALSE(Open(*station));
    }
    for (const ItemHolder* station : vip) {
        EXPECT_TRUE(Open(*station)) << "VIP stations are paid with videos";
    }
}

TEST_F(TicketOfferTest, DecliningResumesWithClosedStationsAndTheCarpetArrowsToThePodium) {
    ASSERT_TRUE(PlayingRound::Press(Panel(), "NoButton"));
    // The scripted network only counts the ad and puts nothing on screen, so play can resume
    // without an ad to close.
    EXPECT_EQ(play.ads->interstitialsShown, 1);
    EXPECT_FALSE(Showing(play.Hud().moreTickesPanel));
    EXPECT_TRUE(Showing(play.Hud().playerUI));
    EXPECT_TRUE(Showing(round->redCarpetArrowsGO));
    EXPECT_FALSE(Showing(play.Hud().moreTickectsButton)) << "the designers keep the button off";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // A second of frames shows that the stations stay closed and do not reopen by themselves once
    // time runs again.
    play.session->Step(60);
    for (const ItemHolder* station : ordinary) {
        EXPECT_FALSE(Open(*station));
    }
    EXPECT_EQ(PlayerManager::instance->tickets, 0);
}

TEST_F(TicketOfferTest, TheRewardBuysFiveTicketsAndReopensWhatThePlayerCanStillTake) {
    ASSERT_TRUE(PlayingRound::Press(Panel(), "YesButton"));
    EXPECT_EQ(play.ads->rewardedShown, 1);
    // The scripted network never pays on its own, so these frames show that asking for the video
    // is not enough: the panel, the pause and the empty purse stay.
    play.session->Step(120);
    EXPECT_TRUE(Showing(play.Hud().moreTickesPanel)) << "without the reward nothing changes";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(PlayerManager::instance->tickets, 0);

    AdsManager::Instance->InvokeReward();
    // The reward takes effect inside InvokeReward(), so the checks follow without a frame between.
    EXPECT_EQ(PlayerManager::instance->tickets, 5);
    EXPECT_EQ(PlayerManager::instance->ticketsText->text, "5");
    EXPECT_FALSE(Open(*standingOn)) << "the station under the player does not fill again at once";
    EXPECT_FALSE(Open(*worn)) << "the player wears its piece";
    // Skips the two stations checked above. Another station stays closed only if both theme and
    // type match the worn piece; one with the same theme but a different type opens.
    for (size_t k = 2; k < ordinary.size(); ++k) {
        EXPECT_EQ(Open(*ordinary[k]), ordinary[k]->dressThemeType != worn->dressThemeType ||
                                          ordinary[k]->dressType != worn->dressType);
    }
    EXPECT_FALSE(Showing(play.Hud().moreTickesPanel));
    EXPECT_TRUE(Showing(play.Hud().playerUI));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(TicketOfferTest, TheHudButtonsRewardBuysFiveTicketsAndStopsTheArrows) {
    // Declining first leaves the ordinary stations closed and the carpet arrows on, which is the
    // state this reward has to undo.
    ASSERT_TRUE(PlayingRound::Press(Panel(), "NoButton"));
    UIManager& hud = play.Hud();
    hud.moreTickectsButton->SetActive(true); // as with the designers' switch on
    ASSERT_TRUE(PlayingRound::Press(*hud.playerUI, "MoreTicketsButton"));
    EXPECT_EQ(play.ads->rewardedShown, 1);
    EXPECT_TRUE(Showing(hud.moreTickectsButton)) << "without the reward the button stays";

    AdsManager::Instance->InvokeReward();
    EXPECT_EQ(PlayerManager::instance->tickets, 5);
    EXPECT_FALSE(Showing(hud.moreTickectsButton));
    EXPECT_FALSE(Showing(round->redCarpetArrowsGO));
    // Unlike the reward from the panel, this one also reopens the station the player stood on; the
    // worn piece's station stays closed in both cases.
    EXPECT_TRUE(Open(*standingOn));
    EXPECT_FALSE(Open(*worn));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

} // namespace
