#pragma once
// One run of the "Gameplay" scene on a data directory: a fresh engine with the scene
// registered, the saved record unloaded (as in a new process), and helpers to step frames and
// read what the run reported.

#include "engine/Engine.h"
#include "game/round/GameplayHandler.h"
#include "game/round/GameplaySceneBuilder.h"
#include "game/shell/GameData.h"
#include "monetization/services/FakeRating.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace roundtest {

constexpr float frameSeconds = 1.0f / 60.0f;

class RoundSession {
public:
    explicit RoundSession(const std::filesystem::path& dataDir, std::uint64_t seed = 1)
        : dataDir(dataDir),
          engine(std::make_unique<engine::Engine>(engine::EngineOptions{dataDir, seed, {}})) {
        GameData::Unload();
        engine->Scenes().Register(GameplaySceneBuilder::sceneName, [this](engine::Scene& scene) {
            GameplaySceneBuilder::Build(*engine, scene);
        });
    }
    ~RoundSession() { GameData::Unload(); }
    RoundSession(const RoundSession&) = delete;
    RoundSession& operator=(const RoundSession&) = delete;

    // Loads the scene and runs its first frame (the round's set-up).
    GameplayHandler& Load() {
        engine->Scenes().LoadScene(GameplaySceneBuilder::sceneName);
        engine->Step(frameSeconds); // builds the scene
        engine->Step(frameSeconds); // its first frame
        return Round();
    }

    GameplayHandler& Round() const {
        GameplayHandler* round = GameplayHandler::instance.Get();
        EXPECT_NE(round, nullptr) << "no round is running";
        return *round;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine->Step(frameSeconds);
        }
    }

    // Steps until `done` holds; fails the test after `limit` frames.
    void StepUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return;
            }
            engine->Step(frameSeconds);
        }
        ADD_FAILURE() << "condition not reached in " << limit << " frames";
    }

    // The analytics events of every run on this data directory, in order.
    [[nodiscard]] std::vector<nlohmann::json> Events() const {
        std::ifstream in(dataDir / "events.jsonl");
        std::vector<nlohmann::json> events;
        for (std::string line; std::getline(in, line);) {
            events.push_back(nlohmann::json::parse(line));
        }
        return events;
    }

    engine::Engine& Engine() { return *engine; }

private:
    std::filesystem::path dataDir;
    std::unique_ptr<engine::Engine> engine;
};

// Writes the saved record as a fresh install would have it, with the given changes applied.
inline void SaveRecord(const std::filesystem::path& dataDir, const std::function<void(GameData&)>& change) {
    engine::Engine engine(engine::EngineOptions{dataDir, 1, {}});
    GameData::Unload();
    change(GameData::Instance());
    GameData::Save();
    engine.Prefs().Save();
    GameData::Unload();
}

// The star popup was answered in an earlier run, so the first normal round plays on without
// it: for round tests about something else.
inline void AnswerStarPopupEarlier(engine::Engine& engine) {
    engine.Prefs().SetInt(FakeRating::ratedKey, 1);
}

} // namespace roundtest
