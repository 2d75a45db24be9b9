// The headless player at the dress stations of a normal round, through its joystick: it walks
// to stations of the required theme, stands on them until they pay, and when its tickets run
// out the more-tickets offer opens, which the bot declines; play goes on without it while the
// opponents keep dressing.

#include "engine/Log.h"
#include "game/bot/OfferDecliner.h"
#include "game/bot/OpponentReporter.h"
#include "game/bot/PlayerBot.h"
#include "game/bot/StationSeeker.h"
#include "game/round/UIManager.h"
#include "tests/game/dressup/StationRound.h"

#include <gtest/gtest.h>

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

TEST(BotAtStationsTest, TheBotDressesAtRequiredStationsUntilItsTicketsRunOutIntoTheOffer) {
    testsupport::TempDir dir;
    roundtest::SaveRecord(dir.Path(), [](GameData& data) { data.isTutorial = false; });
    std::vector<std::string> log;
    engine::ScopedLogSink sink([&log](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    RoundSession session(dir.Path());
    BotOptions options;
    options.stopWhenPlayStarts = false;
    const engine::Handle<PlayerBot> bot = AttachPlayerBot(session.Engine(), options);
    bot->gameObject().AddComponent<StationSeeker>().warmUpPieces = 0;
    session.Engine().Scenes().LoadScene(GameplaySceneBuilder::sceneName);
    session.Step(2);
    GameplayHandler& round = session.Round();
    session.StepUntil([&] { return round.Phase() == RoundPhase::Play; });

    // Fewer tickets than missing pieces, so that the required-theme bot runs out.
    PlayerManager& player = *PlayerManager::instance;
    player.tickets = 3;
    session.StepUntil([&] { return player.tickets == 0; }, 60 * 30);
    EXPECT_EQ(RequiredPiecesWorn(round), 3) << "each ticket bought a piece of the required theme";
    ASSERT_TRUE(round.currentItemHolder) << "the last paying station opened the offer";
    EXPECT_EQ(round.currentItemHolder->dressThemeType, round.requiredDressThemeType);

    const auto& declined = *bot->gameObject().GetComponent<OfferDecliner>();
    session.StepUntil([&] { return declined.OffersDeclined() == 1; }, 60 * 5);
    EXPECT_TRUE(Logged(log, "bot: the more-tickets offer is up"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "declining resumes play";
    EXPECT_FALSE(UIManager::instance->moreTickesPanel->activeSelf());

    // Without tickets the bot stands and waits for the timer; the opponents go on dressing.
    const glm::vec3 standing = round.playerObject->transform.position();
    session.Step(60 * 10);
    EXPECT_LT(glm::distance(round.playerObject->transform.position(), standing), 0.5f);
    EXPECT_EQ(RequiredPiecesWorn(round), 3);
    EXPECT_EQ(round.Phase(), RoundPhase::Play);
    for (const OpponentReporter::Opponent& opponent :
         bot->gameObject().GetComponent<OpponentReporter>()->Opponents()) {
        EXPECT_GE(opponent.pieces, 2) << opponent.name;
        EXPECT_LT(opponent.longestStill, 3.0f) << opponent.name << " stood still without dressing";
    }
}

TEST(BotAtStationsTest, WarmUpPiecesSpendTheSeventhTicketAndTheOutfitStillEndsOnTheme) {
    testsupport::TempDir dir;
    roundtest::SaveRecord(dir.Path(), [](GameData& data) { data.isTutorial = false; });
    std::vector<std::string> log;
    engine::ScopedLogSink sink([&log](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    RoundSession session(dir.Path());
    BotOptions options;
    options.stopWhenPlayStarts = false;
    const engine::Handle<PlayerBot> bot = AttachPlayerBot(session.Engine(), options);
    bot->gameObject().AddComponent<StationSeeker>(); // two warm-up pieces by default
    session.Engine().Scenes().LoadScene(GameplaySceneBuilder::sceneName);
    session.Step(2);
    GameplayHandler& round = session.Round();
    session.StepUntil([&] { return round.Phase() == RoundPhase::Play; });

    PlayerManager& player = *PlayerManager::instance;
    ASSERT_EQ(player.tickets, 7);
    session.StepUntil([&] { return player.tickets == 0; }, 60 * 50);
    ASSERT_EQ(player.tickets, 0) << "two warm-up pieces and five on theme spend all seven tickets";
    const auto& declined = *bot->gameObject().GetComponent<OfferDecliner>();
    session.StepUntil([&] { return declined.OffersDeclined() == 1; }, 60 * 5);
    EXPECT_TRUE(Logged(log, "bot: the more-tickets offer is up"));
    EXPECT_EQ(RequiredPiecesWorn(round), 5) << "the warm-up pieces were replaced";
}

} // namespace
