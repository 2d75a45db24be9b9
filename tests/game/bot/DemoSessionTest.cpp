// The window's demo (--bot): the same bots a headless session plays with, round after round.

#include "engine/Engine.h"
#include "game/GameScenes.h"
#include "game/bot/OfferDecliner.h"
#include "game/bot/PlayerBot.h"
#include "game/bot/RatingBot.h"
#include "game/bot/SessionRunner.h"
#include "game/bot/StationSeeker.h"
#include "game/round/GameplayHandler.h"
#include "game/round/RoundSession.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Steps the engine until a second round is in play, noting on the way whether the first one
// reached its rating phase. Reaching a new handler alone would not show that, hence the separate
// flag.
TEST(DemoSessionTest, AttachesTheSessionBotsAndPlaysPastTheRatingIntoTheNextRound) {
    testsupport::TempDir dir;
    // The record must be on disk before the game loads it; it marks the tutorial as done, so
    // ordinary rounds are played.
    roundtest::SaveRecord(dir.Path(), [](GameData& data) { data.isTutorial = false; });
    engine::Engine engine({dir.Path(), 1, {}});
    GameData::Unload();
    RegisterGameScenes(engine);
    const engine::Handle<SessionRunner> session = AttachDemoSession(engine);
    ASSERT_TRUE(session);
    const engine::GameObject& bot = session->gameObject();
    EXPECT_NE(bot.GetComponent<PlayerBot>(), nullptr);
    EXPECT_NE(bot.GetComponent<StationSeeker>(), nullptr);
    EXPECT_NE(bot.GetComponent<RatingBot>(), nullptr);
    EXPECT_NE(bot.GetComponent<OfferDecliner>(), nullptr);

    engine.Scenes().LoadScene(FirstSceneName());
    const GameplayHandler* first = nullptr;
    bool rated = false;
    // The limit of 14,400 frames ends the loop if the bots get stuck; the checks after it then
    // fail.
    for (int frame = 0; frame < 60 * 60 * 4; ++frame) {
        engine.Step(roundtest::frameSeconds);
        const GameplayHandler* round = GameplayHandler::instance.Get();
        // Between scenes there may be no handler, so such frames are skipped.
        if (!round) {
            continue;
        }
        // Remembers the first handler for comparison only. It is never dereferenced, as it may be
        // gone once the next round has loaded.
        first = first ? first : round;
        rated = rated || (round == first && round->Phase() == RoundPhase::RoadRank);
        if (round != first && round->Phase() == RoundPhase::Play) {
            break;
        }
    }
    EXPECT_TRUE(rated) << "the first round got past the star rating";
    const GameplayHandler* now = GameplayHandler::instance.Get();
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, first);
    EXPECT_EQ(now->Phase(), RoundPhase::Play) << "the second round plays";
    // The demo goes on round after round, so its runner must not report an end.
    EXPECT_FALSE(session->Finished());
    GameData::Unload();
}

} // namespace
