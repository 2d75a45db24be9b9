// Headless sessions as the app runs them: a fresh engine per run on one data directory, the
// "Gameplay" scene, the bot at the start button, at most 900 frames or until play starts.

#include "game/bot/PlayerBot.h"

#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "game/round/RoundSession.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using roundtest::RoundSession;

// Plays rounds with the bot and checks what they leave behind: log lines, the events file and the
// saved game record. HeadlessRun builds and drops a whole session per call, so the tests follow
// progress from run to run through the data directory. SavedRecord and Events read that directory
// back once a run is over. The last test steps a session of its own, because it looks at moments
// past the start of play.
struct RunResult {
    bool finished = false;
    std::vector<std::string> log;
};

RunResult HeadlessRun(const std::filesystem::path& dataDir, int frames = 900) {
    RunResult result;
    // Installed before the session is built, so lines logged while it starts and loads the scene
    // are kept too.
    engine::ScopedLogSink sink(
        [&result](engine::LogLevel, std::string_view line) { result.log.emplace_back(line); });
    RoundSession session(dataDir);
    const engine::Handle<PlayerBot> bot = AttachPlayerBot(session.Engine(), BotOptions{});
    session.Engine().Scenes().LoadScene(GameplaySceneBuilder::sceneName);
    for (int frame = 0; frame < frames && !result.finished; ++frame) {
        session.Step();
        // The handle is tested first: a bot that is gone counts as not finished, and the run goes
        // on to its last frame.
        result.finished = bot && bot->Finished();
    }
    return result;
}

// The record is JSON text stored as one string inside the preferences file, hence the second
// parse; text that is not JSON throws and fails the test.
nlohmann::json SavedRecord(const std::filesystem::path& dataDir) {
    const engine::PrefsStore prefs(dataDir / "prefs.json");
    return nlohmann::json::parse(prefs.GetString("GameData_PrefsKey"));
}

// Keeps the order of the file. A file that cannot be opened gives an empty list, while a line that
// is not JSON throws.
std::vector<nlohmann::json> Events(const std::filesystem::path& dataDir) {
    std::ifstream in(dataDir / "events.jsonl");
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(in, line);) {
        events.push_back(nlohmann::json::parse(line));
    }
    return events;
}

bool Logged(const RunResult& run, const std::string& text) {
    return std::ranges::any_of(run.log,
                               [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

TEST(PlayerBotTest, AFreshInstallStartsTheTutorial) {
    testsupport::TempDir dir;
    const RunResult run = HeadlessRun(dir.Path());
    EXPECT_TRUE(run.finished) << "play starts within 900 frames";
    const auto events = Events(dir.Path());
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0],
              (nlohmann::json{{"name", "GameData"}, {"params", R"({"Progression":{"Tutorial":"Start"}})"}}));
    EXPECT_TRUE(Logged(run, "bot: tutorial round in Arena_TutorialStudio, theme Beach (wheel index 8)"));
    EXPECT_TRUE(Logged(run, "opponent 0 \"Mia\" stands on SpawnPoint_0"));
    EXPECT_TRUE(Logged(run, "the player stands on SpawnPoint_Player"));
    EXPECT_TRUE(Logged(run, "bot: pressed the start button"));
    EXPECT_TRUE(Logged(run, "bot: play started"));
}

TEST(PlayerBotTest, NormalRunsRotateArenasAndThemes) {
    testsupport::TempDir dir;
    {
        // What `outfit-arena prefs set GameData_PrefsKey --string '{"isTutorial":false}'` does.
        engine::PrefsStore prefs(dir.Path() / "prefs.json");
        prefs.SetString("GameData_PrefsKey", R"({"isTutorial":false})");
        prefs.Save();
    }
    // Environment and theme index as saved after each run. The theme goes 1, 2, 3 and the
    // environment 1, 0, 1, so each run has to carry on from the record before it; a run that
    // started over would save {1, 1} again.
    const std::vector<std::pair<int, int>> expected{{1, 1}, {0, 2}, {1, 3}};
    const std::vector<std::string> arenas{"Arena_Boulevard", "Arena_PalaceHall", "Arena_Boulevard"};
    for (size_t run = 0; run < expected.size(); ++run) {
        SCOPED_TRACE("run " + std::to_string(run + 1));
        const RunResult result = HeadlessRun(dir.Path());
        EXPECT_TRUE(result.finished);
        const nlohmann::json record = SavedRecord(dir.Path());
        EXPECT_EQ(record["currentEnvironmentIndex"], expected[run].first);
        EXPECT_EQ(record["currentThemeIndex"], expected[run].second);
        EXPECT_EQ(Events(dir.Path()).back()["params"], R"({"Progression":{"Level_1":"Start"}})");
        EXPECT_TRUE(Logged(result, "normal round in " + arenas[run]));
        EXPECT_TRUE(Logged(result, "opponent 3 \"Amara\" stands on SpawnPoint_3"));
    }
    // The file grows across runs by one event each, which is why back() above is the current run's
    // own.
    EXPECT_EQ(Events(dir.Path()).size(), 3u);
}

TEST(PlayerBotTest, ClosesTheTutorialPopupSoPlayGoesOn) {
    testsupport::TempDir dir;
    RoundSession session(dir.Path());
    BotOptions options;
    // The popup comes with play, so this bot has to keep working past the point where the other
    // runs end.
    options.stopWhenPlayStarts = false;
    AttachPlayerBot(session.Engine(), options);
    session.Engine().Scenes().LoadScene(GameplaySceneBuilder::sceneName);
    session.Step(2);
    GameplayHandler& round = session.Round();
    session.StepUntil([&] { return round.Phase() == RoundPhase::Play; });
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the first tutorial popup pauses play";
    session.StepUntil([] { return engine::Time::timeScale() == 1.0f; }, 120);
}

} // namespace
