// A headless tutorial session as the app plays it: the bot starts the round, closes the popup
// and walks the player from spawn point 4 along the direction arrow's targets across the arena.

#include "game/bot/BotWalker.h"

#include "engine/Log.h"
#include "game/bot/PlayerBot.h"
#include "game/round/DirectionArrow.h"
#include "game/round/RoundSession.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <iostream>

namespace {

using roundtest::RoundSession;

bool Logged(const std::vector<std::string>& log, const std::string& text) {
    return std::ranges::any_of(log,
                               [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

TEST(BotWalkerTest, WalksThePlayerFromSpawnPointFourAlongTheArrowsTargetsWithoutEnteringAWall) {
    testsupport::TempDir dir;
    std::vector<std::string> log;
    engine::ScopedLogSink sink([&log](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    RoundSession session(dir.Path());
    BotOptions options;
    options.stopWhenPlayStarts = false;
    const engine::Handle<PlayerBot> bot = AttachPlayerBot(session.Engine(), options);
    const BotWalker& walker = *bot->gameObject().GetComponent<BotWalker>();
    session.Engine().Scenes().LoadScene(GameplaySceneBuilder::sceneName);
    session.Step(2);
    const glm::vec3 spawn = session.Round().spawnPositions[4]->position();

    // To the clothes station the arrow shows first; it dresses the player, which moves the arrow
    // on to the podium entrance at the far end of the arena.
    session.StepUntil([&] { return walker.WalksEnded() == 2; }, 60 * 60);
    for (const std::string& line : log) {
        if (line.starts_with("bot:")) {
            std::cout << line << "\n"; // the session as the app's log shows it
        }
    }
    EXPECT_EQ(walker.Status(), SteeringStatus::Arrived);
    EXPECT_EQ(DirectionArrow::instance->targetIndex, 1);
    const glm::vec3 target = DirectionArrow::instance->targets[1]->position();
    const glm::vec3 end = session.Round().playerObject->transform.position();
    EXPECT_LT(glm::distance(glm::vec2(end.x, end.z), glm::vec2(target.x, target.z)), 0.6f);
    EXPECT_GT(glm::distance(spawn, end), 45.0f);
    EXPECT_LT(walker.DeepestIntoWall(), 0.01f);
    EXPECT_TRUE(Logged(log, "bot: walking the player from (0.0, 0.0, -23.0) to ArrowTarget_ClothesStation"));
    EXPECT_TRUE(Logged(log, "bot: arrived at ArrowTarget_ClothesStation"));
    EXPECT_TRUE(Logged(log, "bot: arrived at ArrowTarget_PodiumEntrance"));
}

} // namespace
