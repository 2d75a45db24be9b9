// A normal round as a headless run plays it from the splash, with the bot at the controls and
// playing on past the start of play: the timer runs out, the bot declines the extra time, and
// the round goes to the podium.

#include "engine/Log.h"
#include "game/GameScenes.h"
#include "game/bot/OfferDecliner.h"
#include "game/bot/PlayerBot.h"
#include "game/bot/StarPopupBot.h"
#include "game/round/PlayerManager.h"
#include "game/round/RoundSession.h"
#include "game/round/TimeManager.h"
#include "game/round/UIManager.h"
#include "monetization/services/FakeRating.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Lets a bot play the whole game from the first scene in fixed frames until the round reaches its
// podium phase, with no input from the test itself. The frame loop only watches: it notes when
// play starts and when the time-over panel first shows. Afterwards those times, the order of the
// captured log lines and the state left behind are checked together. The record, the log sink and
// the bot must all be in place before the first scene loads.
constexpr int framesPerSecond = 60;

// An empty handle counts as not showing, and so does an object whose parent is switched off.
bool Showing(const engine::Handle<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

class HeadlessRoundTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    std::vector<std::string> log;

    // The index of the first line containing `text`, or -1.
    [[nodiscard]] int LineOf(const std::string& text) const {
        for (size_t k = 0; k < log.size(); ++k) {
            if (log[k].find(text) != std::string::npos) {
                return static_cast<int>(k);
            }
        }
        return -1;
    }
};

TEST_F(HeadlessRoundTest, TheTimerRunsToTheOfferAndTheDeclinedOfferToThePodium) {
    roundtest::SaveRecord(dir.Path(), [](GameData& data) { data.isTutorial = false; });
    // Each line is copied into a string, since the view need not outlive the call. The sink is
    // declared before the engine, so it is still there for whatever the engine logs while being
    // destroyed.
    const engine::ScopedLogSink sink(
        [this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    engine::Engine engine({dir.Path(), 1, {}});
    engine.Prefs().SetInt("UseLogs", 1); // the ads facade switches the log by the stored flag
    // Drops any record still held in memory, so the run starts from the one just saved.
    GameData::Unload();
    RegisterGameScenes(engine);
    BotOptions options;
    options.stopWhenPlayStarts = false;
    const engine::Handle<PlayerBot> bot = AttachPlayerBot(engine, options);
    engine.Scenes().LoadScene(FirstSceneName());

    // Negative means not seen yet; the loop sets each time once, in the first frame that
    // qualifies.
    double playStartedAt = -1.0;
    double offerOpenedAt = -1.0;
    double offerRealTime = -1.0;
    // Starts true and is combined with every frame of the offer, so a single unpaused frame turns
    // it false for good.
    bool pausedDuringOffer = true;
    const auto atPodium = [] {
        const GameplayHandler* round = GameplayHandler::instance.Get();
        return round && round->Phase() == RoundPhase::Podium;
    };
    // The bound of 6000 frames leaves room for the 60 s round plus loading and the offer; a run
    // that hangs ends here and fails the podium assert.
    for (int frame = 0; frame < 100 * framesPerSecond && !atPodium(); ++frame) {
        engine.Step(roundtest::frameSeconds);
        // Looked up again in every frame, because there is no round during the splash and scene
        // loads replace the objects.
        const GameplayHandler* round = GameplayHandler::instance.Get();
        if (playStartedAt < 0.0 && round && round->Phase() == RoundPhase::Play) {
            playStartedAt = engine::Time::time();
        }
        const UIManager* hud = UIManager::instance.Get();
        if (hud && Showing(hud->timeOverPanel)) {
            if (offerOpenedAt < 0.0) {
                offerOpenedAt = engine::Time::time();
                offerRealTime = engine::Time::realtimeSinceStartup();
                EXPECT_EQ(round->timeManager->timeText->text, "0");
            }
            pausedDuringOffer = pausedDuringOffer && engine::Time::timeScale() == 0.0f;
        }
    }
    ASSERT_TRUE(atPodium()) << "the round reaches the podium";
    const GameplayHandler& round = *GameplayHandler::instance;
    const UIManager& hud = *UIManager::instance;

    // This also proves that the offer appeared at all: with offerOpenedAt still at -1 the
    // difference could not come near 60.
    EXPECT_NEAR(offerOpenedAt - playStartedAt, 60.0, 0.1) << "the round's 60 s";
    EXPECT_TRUE(pausedDuringOffer);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - offerRealTime, 1.0, 0.05) << "the bot reads for 1 s";
    // Holds exactly because the loop ends on the frame that reaches the podium, before the game
    // clock has moved on from the paused offer.
    EXPECT_EQ(engine::Time::time(), offerOpenedAt) << "no game time passed during the offer";
    EXPECT_EQ(engine.FindObjectOfType<OfferDecliner>()->OffersDeclined(), 1);

    const int offered = LineOf("timer: time is up; offering the second chance");
    const int declined = LineOf("bot: declining the extra-time offer");
    const int podium = LineOf("podium: the podium starts (Level_1)");
    // One check for presence is enough: LineOf gives -1 for a missing line, so a missing decline
    // or podium line fails the comparisons that follow.
    ASSERT_GE(offered, 0);
    EXPECT_LT(offered, declined);
    EXPECT_LT(declined, podium);

    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Showing(hud.timeOverPanel));
    EXPECT_FALSE(Showing(hud.playerUI));
    EXPECT_FALSE(Showing(round.timeManagerObject));
    EXPECT_FALSE(round.timeManager->secondChance);
    const PlayerManager& player = *PlayerManager::instance;
    // No fixed number of tickets is expected, only that the cap holds and that the HUD text agrees
    // with the count.
    EXPECT_LE(player.tickets, GameConstants::MaxTickets);
    EXPECT_EQ(player.ticketsText->text, std::to_string(player.tickets));
    EXPECT_FALSE(FakeRating::instance->IsShown()) << "the bot answered the star popup before the podium";
    EXPECT_EQ(engine.Prefs().GetInt(FakeRating::ratedKey, 0), 1);
    EXPECT_EQ(engine.FindObjectOfType<StarPopupBot>()->Answered(), 1);
    // The handle would be empty had the bot been destroyed in one of the scene changes.
    EXPECT_TRUE(bot);
}

} // namespace
