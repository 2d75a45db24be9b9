#pragma once
// A round of the real "Gameplay" scene with a scripted ads facade, taken to the start of play
// through its start button (in the tutorial the first popup is closed again), plus the HUD's
// buttons by name.

#include "engine/FrameClock.h"
#include "engine/ui/Button.h"
#include "game/round/InstructionsManager.h"
#include "game/round/RoundSession.h"
#include "game/round/ScriptedAds.h"
#include "game/round/TimeManager.h"
#include "game/round/UIManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace roundtest {

class PlayingRound {
public:
    PlayingRound(const std::filesystem::path& dataDir, bool tutorial) {
        if (!tutorial) {
            SaveRecord(dataDir, [](GameData& data) { data.isTutorial = false; });
        }
        session = std::make_unique<RoundSession>(dataDir);
        AnswerStarPopupEarlier(session->Engine());
        ads = AddScriptedAds(session->Engine());
    }

    // Loads the scene and presses start; returns at the frame in which play started, before the
    // timer's first frame.
    GameplayHandler& StartPlay() {
        GameplayHandler& round = session->Load();
        EXPECT_TRUE(round.startGameplayButton->GetComponent<engine::ui::Button>()->Click());
        session->StepUntil([&] { return round.Phase() == RoundPhase::Play; });
        if (round.IsTutorialRound()) {
            InstructionsManager::instance->GameplayInstructionsClose(0);
        }
        return round;
    }

    GameplayHandler& Round() const { return session->Round(); }
    TimeManager& Timer() const { return *Round().timeManager; }
    UIManager& Hud() const { return *UIManager::instance; }
    [[nodiscard]] bool AtPodium() const { return Round().Phase() == RoundPhase::Podium; }

    // Presses the button called `name` below `object`; false if it did not run.
    static bool Press(const engine::GameObject& object, const std::string& name) {
        for (engine::ui::Button* button : object.GetComponentsInChildren<engine::ui::Button>(true)) {
            if (button->gameObject().name == name) {
                return button->Click();
            }
        }
        ADD_FAILURE() << "no button " << name << " below " << object.name;
        return false;
    }

    std::unique_ptr<RoundSession> session;
    std::shared_ptr<ScriptedNetwork> ads;
};

} // namespace roundtest
