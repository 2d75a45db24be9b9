#pragma once
// One run of the app around the main menu on a data directory: a fresh engine with the game's
// scenes, the persistent services the menu talks to (app manager, loading handler, ads facade,
// audio manager with the real sound table) and the menu bot as the player's finger. The saved
// record is unloaded on both ends, as in a new process. The log is kept for inspection.

#include "audio/AudioManager.h"
#include "audio/SoundTable.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/GameScenes.h"
#include "game/bot/MenuBot.h"
#include "game/shell/GameData.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingHandler.h"
#include "game/shell/MainMenuHandler.h"
#include "game/shell/MainMenuSceneBuilder.h"
#include "monetization/ads/AdsManager.h"
#include "oa/BuildPaths.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace menutest {

constexpr float frameSeconds = 1.0f / 60.0f;

class MenuSession {
public:
    explicit MenuSession(const std::filesystem::path& dataDir)
        : sink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); }),
          engine(std::make_unique<engine::Engine>(engine::EngineOptions{dataDir, 1, {}})) {
        GameData::Unload();
        engine->Prefs().SetInt("UseLogs", 1); // the ads facade switches the log by the stored flag
        RegisterGameScenes(*engine);
        engine::GameObject& services = engine->CreateGameObject("Services");
        services.AddComponent<GameManager>();
        services.AddComponent<LoadingHandler>();
        services.AddComponent<AdsManager>();
        engine->CreateGameObject("Audio").AddComponent<AudioManager>(
            SoundTable::Load(std::filesystem::path(OA_CONTENT_DIR) / SoundTable::relativePath));
        engine::GameObject& botObject = engine->CreateGameObject("Bot");
        engine->DontDestroyOnLoad(botObject);
        bot = &botObject.AddComponent<MenuBot>();
    }
    ~MenuSession() {
        engine.reset();
        GameData::Unload();
    }
    MenuSession(const MenuSession&) = delete;
    MenuSession& operator=(const MenuSession&) = delete;

    // Changes to the main menu behind the loading bar, as leaving a round does, and runs the
    // menu's first frame.
    MainMenuHandler& EnterMenu() {
        bool changed = false;
        const engine::Subscription watch = engine->Scenes().activeSceneChanged.Scoped(
            [&changed](engine::Scene&, engine::Scene&) { changed = true; });
        LoadingHandler::instance->ChangeScene(MainMenuSceneBuilder::sceneName, 1);
        StepUntil([&changed] { return changed; });
        EXPECT_EQ(ActiveScene(), MainMenuSceneBuilder::sceneName);
        Step(); // the menu's first frame
        MainMenuHandler* menu = engine->FindObjectOfType<MainMenuHandler>();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }

    // The bot presses `button`; the press takes effect at the next frame's input point, which
    // this runs. Returns whether the bot could press it.
    bool Press(MenuButton button) {
        const bool pressed = Bot().Press(button);
        Step();
        return pressed;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine->Step(frameSeconds);
        }
    }

    // Steps until `done` holds; fails the test after `limit` frames.
    void StepUntil(const std::function<bool()>& done, int limit = 1200) {
        for (int i = 0; i < limit; ++i) {
            engine->Step(frameSeconds);
            if (done()) {
                return;
            }
        }
        ADD_FAILURE() << "condition not reached in " << limit << " frames";
    }

    [[nodiscard]] std::string ActiveScene() const { return engine->Scenes().GetActiveScene().name(); }

    // Changes the stored record as an earlier run would have left it; the next read loads it.
    static void SaveRecord(const std::function<void(GameData&)>& change) {
        change(GameData::Instance());
        GameData::Save();
        GameData::Unload();
    }

    // The stored record as the preference store holds it now.
    [[nodiscard]] GameData StoredRecord() const {
        std::vector<std::string> repairs;
        return GameData::FromJson(nlohmann::json::parse(engine->Prefs().GetString(GameData::Data_Key())),
                                  repairs);
    }

    // The placements of the interstitials the menu asked for, in order.
    [[nodiscard]] std::vector<std::string> InterstitialRequests() const {
        const std::string prefix = "Main menu asks for an interstitial: ";
        std::vector<std::string> placements;
        for (const std::string& line : log) {
            if (line.starts_with(prefix)) {
                placements.push_back(line.substr(prefix.size()));
            }
        }
        return placements;
    }

    // Some line of the stand-ins' traffic log holds `text`.
    [[nodiscard]] bool TrafficHas(const std::string& text) const {
        std::ifstream in(engine->Options().dataDir / "sdk-traffic.jsonl");
        for (std::string line; std::getline(in, line);) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    [[nodiscard]] bool Logged(const std::string& line) const {
        return std::find(log.begin(), log.end(), line) != log.end();
    }
    [[nodiscard]] bool LoggedStartingWith(const std::string& prefix) const {
        return std::ranges::any_of(log,
                                   [&prefix](const std::string& line) { return line.starts_with(prefix); });
    }

    // Button clicks sounding on the sound-effect channel now.
    [[nodiscard]] static int ClicksSounding() {
        const auto& oneShots = AudioManager::Instance->SFXSource->ActiveOneShots();
        return static_cast<int>(std::count_if(oneShots.begin(), oneShots.end(),
                                              [](const auto& shot) { return shot.clip.id == "sfx_click"; }));
    }

    engine::Engine& Engine() { return *engine; }
    MenuBot& Bot() { return *bot; }

private:
    std::vector<std::string> log;
    engine::ScopedLogSink sink;
    std::unique_ptr<engine::Engine> engine;
    engine::Handle<MenuBot> bot;
};

} // namespace menutest
