// The headless player at the dress stations of a normal round, through its joystick: it walks
// to stations of the required theme, stands on them until they pay, and when its tickets run
// out the more-tickets offer opens, which the bot declines; play goes on without it while the
// opponents keep dressing.

#include "engine/Log.h"
#include "game/bot/OfferDecliner.h"
#include "game/bot/OpponentReporter.h"
#include "game/bot/PlayerBot.h"
#include "game/bot/StationSeeker.h"
#include "game/dressup/ItemHolder.h"
#include "game/round/UIManager.h"
#include "tests/game/dressup/StationRound.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using roundtest::RoundSession;

int RequiredPiecesWorn(const GameplayHandler& round) {
    int worn = 0;
    for (const EquippedItems& item : *round.playerDressUpManagerScript->equippedItemsArray) {
        worn += item.indexOfDressThemeType == static_cast<std::int32_t>(round.requiredDressThemeType) ? 1 : 0;
    }
    return worn;
}

bool Logged(const std::vector<std::string>& log, const std::string& text) {
    return std::ranges::any_of(log,
                               [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

class BotAtStationsTest : public ::testing::Test {
protected:
    // A normal round in play, with the bot at the controls seeking stations after trying on
    // `warmUpPieces` pieces of other themes.
    GameplayHandler& StartNormalRound(int warmUpPieces) {
        roundtest::SaveRecord(dir.Path(), [](GameData& data) { data.isTutorial = false; });
        session.emplace(dir.Path());
        BotOptions options;
        options.stopWhenPlayStarts = false;
        bot = AttachPlayerBot(session->Engine(), options);
        bot->gameObject().AddComponent<StationSeeker>().warmUpPieces = warmUpPieces;
        session->Engine().Scenes().LoadScene(GameplaySceneBuilder::sceneName);
        session->Step(2);
        GameplayHandler& round = session->Round();
        session->StepUntil([&] { return round.Phase() == RoundPhase::Play; });
        return round;
    }

    testsupport::TempDir dir;
    std::vector<std::string> log;
    engine::ScopedLogSink sink{[this](engine::LogLevel, std::string_view line) { log.emplace_back(line); }};
    std::optional<RoundSession> session;
    engine::Handle<PlayerBot> bot;
};

TEST_F(BotAtStationsTest, TheBotDressesAtRequiredStationsUntilItsTicketsRunOutIntoTheOffer) {
    GameplayHandler& round = StartNormalRound(0);

    // Fewer tickets than missing pieces, so that the required-theme bot runs out.
    PlayerManager& player = *PlayerManager::instance;
    player.tickets = 3;
    session->StepUntil([&] { return player.tickets == 0; }, 60 * 30);
    EXPECT_EQ(RequiredPiecesWorn(round), 3) << "each ticket bought a piece of the required theme";
    ASSERT_TRUE(round.currentItemHolder) << "the last paying station opened the offer";
    EXPECT_EQ(round.currentItemHolder->dressThemeType, round.requiredDressThemeType);

    const auto& declined = *bot->gameObject().GetComponent<OfferDecliner>();
    session->StepUntil([&] { return declined.OffersDeclined() == 1; }, 60 * 5);
    session->Step(); // the press runs at the next frame's input point
    EXPECT_TRUE(Logged(log, "bot: the more-tickets offer is up"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "declining resumes play";
    EXPECT_FALSE(UIManager::instance->moreTickesPanel->activeSelf());

    // Without tickets the bot stands and waits for the timer; the opponents go on dressing.
    const glm::vec3 standing = round.playerObject->transform.position();
    session->Step(60 * 10);
    EXPECT_LT(glm::distance(round.playerObject->transform.position(), standing), 0.5f);
    EXPECT_EQ(RequiredPiecesWorn(round), 3);
    EXPECT_EQ(round.Phase(), RoundPhase::Play);
    for (const OpponentReporter::Opponent& opponent :
         bot->gameObject().GetComponent<OpponentReporter>()->Opponents()) {
        EXPECT_GE(opponent.pieces, 2) << opponent.name;
        EXPECT_LT(opponent.longestStill, 3.0f) << opponent.name << " stood still without dressing";
    }
}

TEST_F(BotAtStationsTest, WarmUpPiecesSpendTheSeventhTicketAndTheOutfitStillEndsOnTheme) {
    GameplayHandler& round = StartNormalRound(2);

    PlayerManager& player = *PlayerManager::instance;
    ASSERT_EQ(player.tickets, 7);
    session->StepUntil([&] { return player.tickets == 0; }, 60 * 50);
    ASSERT_EQ(player.tickets, 0) << "two warm-up pieces and five on theme spend all seven tickets";
    const auto& declined = *bot->gameObject().GetComponent<OfferDecliner>();
    session->StepUntil([&] { return declined.OffersDeclined() == 1; }, 60 * 5);
    EXPECT_TRUE(Logged(log, "bot: the more-tickets offer is up"));
    EXPECT_EQ(RequiredPiecesWorn(round), 5) << "the warm-up pieces were replaced";
}

// The seeker keeps the stations it read until the structure changes; after every kind of
// change its choice must be the one a seeker that never saw the round before makes.
TEST_F(BotAtStationsTest, AKeptSeekerChoosesAsAFreshOneThroughStationChanges) {
    GameplayHandler& round = StartNormalRound(0);
    engine::Engine& engine = session->Engine();
    auto& kept = engine.CreateGameObject("kept seeker").AddComponent<StationSeeker>();
    kept.warmUpPieces = 0;
    const auto sameChoice = [&] {
        auto& fresh = engine.CreateGameObject("fresh seeker").AddComponent<StationSeeker>();
        fresh.warmUpPieces = 0;
        engine::Transform* choice = kept.Destination();
        EXPECT_EQ(choice, fresh.Destination());
        engine.Destroy(fresh.gameObject());
        return choice;
    };
    engine::Transform* first = sameChoice();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->gameObject().GetComponent<ItemHolder>(), nullptr) << "a station is chosen first";

    first->gameObject().SetActive(false); // no structural change
    engine::Transform* second = sameChoice();
    EXPECT_NE(second, first);
    first->gameObject().SetActive(true);
    EXPECT_EQ(sameChoice(), first);
    first->gameObject().GetComponent<ItemHolder>()->canPlayerInteract = false;
    EXPECT_EQ(sameChoice(), second);
    first->gameObject().GetComponent<ItemHolder>()->canPlayerInteract = true;

    engine.Destroy(first->gameObject());
    sameChoice();
    session->Step();
    EXPECT_NE(sameChoice(), nullptr);
    for (const auto& station : ItemHolder::itemHolderGameObjects) {
        if (engine::GameObject* object = station.Get()) {
            object->SetActive(false);
        }
    }
    engine::Transform* last = sameChoice();
    ASSERT_NE(last, nullptr) << "with no station open, the podium entrance";
    EXPECT_EQ(last->gameObject().GetComponent<ItemHolder>(), nullptr);
    EXPECT_EQ(round.Phase(), RoundPhase::Play);
}

// The seeker keeps each station's world position while its transform chain is unchanged; a
// station moved, alone or with what holds it, must be weighed where it stands now. Nothing here
// changes the engine's structure between two questions, so the kept positions are what answers.
TEST_F(BotAtStationsTest, AKeptSeekerWeighsStationsWhereTheyStandNow) {
    StartNormalRound(0);
    engine::Engine& engine = session->Engine();
    engine::Transform& holder = engine.CreateGameObject("holder").transform;
    auto& seeker = engine.CreateGameObject("seeker").AddComponent<StationSeeker>();
    seeker.warmUpPieces = 0;
    engine::Transform* first = seeker.Destination();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->gameObject().GetComponent<ItemHolder>(), nullptr) << "a station is chosen first";
    const glm::vec3 away{0.0f, 0.0f, 500.0f};

    first->SetPosition(first->position() + away);
    EXPECT_NE(seeker.Destination(), first) << "moved far off, it is no longer the nearest";
    first->SetPosition(first->position() - away);
    EXPECT_EQ(seeker.Destination(), first);

    first->SetParent(&holder, true);
    EXPECT_EQ(seeker.Destination(), first) << "a new parent where it stands moves nothing";
    holder.SetPosition(away);
    EXPECT_NE(seeker.Destination(), first) << "moved with its parent";
    holder.SetPosition(glm::vec3(0.0f));
    EXPECT_EQ(seeker.Destination(), first);
}

} // namespace
