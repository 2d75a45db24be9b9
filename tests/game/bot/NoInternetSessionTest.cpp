// A headless session on a fresh install that starts offline and gets its connection back 25 s
// later: the bot accepts the policy, the no-internet panel holds the game still while the bot
// retries, and once online the panel goes and the session plays on to its end.

#include "engine/Engine.h"
#include "game/GameScenes.h"
#include "game/bot/NoInternetBot.h"
#include "game/bot/PlayerBot.h"
#include "game/bot/SessionRunner.h"
#include "game/shell/GameData.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/services/NoInternetPanel.h"
#include "sdk/StandInConfig.h"
#include "sdk/StandInHost.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

constexpr float frame = 1.0f / 60.0f;

int Lines(const std::filesystem::path& file, const std::string& text) {
    std::ifstream in(file);
    int count = 0;
    for (std::string line; std::getline(in, line);) {
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

TEST(NoInternetSessionTest,
     OfflineAtTheStartThePanelHoldsTheGameUntilTheConnectionIsBackAndTheSessionPlaysOn) {
    testsupport::TempDir dir;
    GameData::Unload();
    AdsManager::ForgetRemoteSettings();
    {
        engine::Engine engine({dir.Path(), 3, {}});
        engine.Module<sdk::StandInHost>().Configure(
            sdk::StandInConfig::Parse(
                R"({"network": {"online": false, "changes": [{"at": 25, "online": true}]}})"),
            sdk::StandInMode::Headless);
        RegisterGameScenes(engine);
        BotOptions options;
        options.stopWhenPlayStarts = false;
        const engine::Handle<PlayerBot> bot = AttachPlayerBot(engine, options);
        const engine::Handle<SessionRunner> session = AttachSession(*bot, SessionOptions{}, nullptr);
        engine.Scenes().LoadScene(FirstSceneName());

        double clockWhenShown = -1.0;
        bool clockStoodStill = true;
        double goneAt = -1.0;
        for (int step = 0; step < 60 * 60 * 12 && !session->Finished(); ++step) {
            engine.Step(frame);
            const bool up = engine.FindObjectOfType<NoInternetPanel>() != nullptr;
            if (up && clockWhenShown < 0.0) {
                clockWhenShown = engine.Clock().time;
            }
            // The panel stops the clock at its first frame, the frame after it came.
            clockStoodStill =
                clockStoodStill && (!up || engine.Clock().time - clockWhenShown <= frame * 1.01);
            if (!up && clockWhenShown >= 0.0 && goneAt < 0.0) {
                goneAt = engine.Clock().unscaledTime;
            }
        }
        EXPECT_GE(clockWhenShown, 0.0) << "the panel showed";
        EXPECT_TRUE(clockStoodStill);
        EXPECT_GE(goneAt, 25.0);
        EXPECT_LT(goneAt, 25.0 + bot->gameObject().GetComponent<NoInternetBot>()->retrySeconds + 0.1)
            << "the bot's next retry after the connection came back removed it";
        EXPECT_GE(bot->gameObject().GetComponent<NoInternetBot>()->Retries(), 2);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_TRUE(session->Finished());
    }
    GameData::Unload();
    AdsManager::ForgetRemoteSettings();
    const auto events = dir.Path() / "events.jsonl";
    EXPECT_EQ(Lines(events, R"({\"Monetization\":{\"InternetPopup\":\"Show\"}})"), 1);
    EXPECT_EQ(Lines(events, R"({\"Monetization\":{\"InternetPopup\":\"Hide\"}})"), 1);
}

} // namespace
