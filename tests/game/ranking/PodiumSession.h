#pragma once
// A round played from the splash on a data directory, as the app plays it (persistent app
// manager, loading handler and ads facade), with a scripted ad network, and the steps a test
// takes to reach and play the podium: start play, rate the opponents, step to the road.

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "game/GameScenes.h"
#include "game/dressup/DressUpManager.h"
#include "game/round/GameplayHandler.h"
#include "game/round/InstructionsManager.h"
#include "game/round/RoundSession.h"
#include "game/round/ScriptedAds.h"
#include "game/shell/GameData.h"
#include "support/PolicyAccepted.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace podiumtest {

constexpr float frameSeconds = roundtest::frameSeconds;
constexpr int framesPerSecond = 60;

class PodiumSession {
public:
    // `change` edits the saved record before the run (none: a fresh install, the tutorial).
    explicit PodiumSession(const std::filesystem::path& dataDir,
                           const std::function<void(GameData&)>& change = {})
        : dataDir(dataDir) {
        if (change) {
            roundtest::SaveRecord(dataDir, change);
        }
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{dataDir, 1, {}});
        roundtest::AnswerStarPopupEarlier(*engine);
        GameData::Unload();
        RegisterGameScenes(*engine);
        network = roundtest::AddScriptedAds(*engine);
        testsupport::AcceptedPolicyEarlier(*engine);
        engine->Scenes().LoadScene(FirstSceneName());
        StepUntil([] { return static_cast<bool>(GameplayHandler::instance); }, 1200);
        engine->Step(frameSeconds); // the round's first frame
    }
    ~PodiumSession() {
        engine.reset();
        GameData::Unload();
    }
    PodiumSession(const PodiumSession&) = delete;
    PodiumSession& operator=(const PodiumSession&) = delete;

    [[nodiscard]] GameplayHandler& Round() const { return *GameplayHandler::instance; }
    [[nodiscard]] roundtest::ScriptedNetwork& Ads() const { return *network; }
    [[nodiscard]] engine::Engine& Engine() const { return *engine; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine->Step(frameSeconds);
        }
    }
    // Steps until `done` holds; returns the frames it took (fails the test after `limit`).
    int StepUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int frames = 0; frames < limit; ++frames) {
            if (done()) {
                return frames;
            }
            engine->Step(frameSeconds);
        }
        ADD_FAILURE() << "condition not reached in " << limit << " frames";
        return limit;
    }

    // Presses start and waits for play.
    void StartPlay() {
        GameplayHandler& round = Round();
        ASSERT_TRUE(round.startGameplayButton->GetComponent<engine::ui::Button>()->Click());
        StepUntil([&round] { return round.Phase() == RoundPhase::Play; }, 1200);
        CloseTutorialPopups();
    }

    // The tutorial's popups pause the game until they are closed.
    static void CloseTutorialPopups() {
        InstructionsManager& instructions = *InstructionsManager::instance;
        for (size_t index = 0; index < instructions.gameplayInstructions.size(); ++index) {
            if (instructions.gameplayInstructions[index].instructionGO->activeSelf()) {
                instructions.GameplayInstructionsClose(static_cast<int>(index));
            }
        }
    }

    // Every slot of the player switches to `theme` (VIP pieces when `vip`).
    void DressPlayer(DressThemeType theme, bool vip = false) const {
        DressUpManager& player = *Round().playerDressUpManagerScript;
        for (const DressType slot : {DressType::Head, DressType::Clothes, DressType::Bottoms, DressType::Feet,
                                     DressType::Accessories}) {
            player.ChangeDress(theme, slot, vip);
        }
    }

    // Gives opponent k the stars[k] (1 to 5) when it stands on the rating spot, until the
    // player's double has been rated and the average is shown.
    void RateOpponents(const std::vector<int>& stars) {
        GameplayHandler& round = Round();
        StepUntil(
            [&] {
                if (round.averageRatingGameObject->activeSelf() || round.Phase() > RoundPhase::Podium) {
                    return true;
                }
                if (round.ratingToOpponentFG->activeSelf() && !round.ratingButtonsRestrictor->activeSelf()) {
                    const int given = stars.at(static_cast<size_t>(round.podiumPlayerIndex));
                    const auto* button =
                        round.ratingToOpponentFG->transform.Find("StarButton_" + std::to_string(given - 1));
                    EXPECT_TRUE(button && button->gameObject().GetComponent<engine::ui::Button>()->Click());
                }
                return false;
            },
            6000);
    }

    [[nodiscard]] std::vector<nlohmann::json> Events() const {
        std::ifstream in(dataDir / "events.jsonl");
        std::vector<nlohmann::json> events;
        for (std::string line; std::getline(in, line);) {
            events.push_back(nlohmann::json::parse(line));
        }
        return events;
    }
    // The "GameData" progression events as "Level_1 Start" and the like, in order.
    [[nodiscard]] std::vector<std::string> Progression() const {
        std::vector<std::string> steps;
        for (const nlohmann::json& event : Events()) {
            if (event.value("name", "") != "GameData") {
                continue;
            }
            const auto progression =
                nlohmann::json::parse(event.at("params").get<std::string>()).at("Progression");
            for (const auto& [level, step] : progression.items()) {
                steps.push_back(level + " " + step.get<std::string>());
            }
        }
        return steps;
    }

private:
    std::filesystem::path dataDir;
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<roundtest::ScriptedNetwork> network;
};

} // namespace podiumtest
