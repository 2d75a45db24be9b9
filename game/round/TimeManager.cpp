/*
 * Counts the time down frame by frame and, at zero, chooses between the podium and the HUD's offer
 * of more time. The running flag is cleared before the end is handled, so one expiry is acted on
 * once; GiveSecondChance sets it again.
 */
#include "game/round/TimeManager.h"

#include "engine/FrameClock.h"
#include "engine/Log.h"
#include "game/round/GameplayHandler.h"
#include "game/round/UIManager.h"
#include "game/shell/GameData.h"

#include <string>

namespace {
constexpr float displayStepSeconds = 1.0f;
}

void TimeManager::Start() {
    timerIsRunning = true;
    ShowTime();
    interpolater = ValueInterpolater(timeRemaining, displayStepSeconds);
}

void TimeManager::Update() {
    if (!timerIsRunning) {
        return;
    }
    if (timeRemaining > 0.0f) {
        // The frame that crosses zero only subtracts; the next one finds nothing left and ends the
        // count.
        timeRemaining -= engine::Time::deltaTime();
        if (interpolater.Evaluate(timeRemaining)) {
            ShowTime();
        }
        return;
    }
    timeRemaining = 0.0f;
    timerIsRunning = false;
    TimeIsUp();
}

void TimeManager::GiveSecondChance() {
    // The display stepper is not reset: it climbs from near zero one step per frame, and each step
    // rewrites the text with the real time left.
    timeRemaining = secondChanceSeconds;
    timerIsRunning = true;
}

void TimeManager::ShowTime() {
    if (engine::ui::Text* text = timeText.Get()) {
        text->text = std::to_string(static_cast<int>(timeRemaining));
    }
}

void TimeManager::TimeIsUp() {
    if (const GameplayHandler* round = GameplayHandler::instance.Get();
        round && round->Phase() != RoundPhase::Play) {
        return; // only play ends with the timer
    }
    if (GameData::Instance().isTutorial || !secondChance) {
        engine::Log::Info("timer: time is up; to the podium");
        if (GameplayHandler* round = GameplayHandler::instance.Get()) {
            round->SetupPodium();
        }
        return;
    }
    // Spent when the offer is made, not when it is accepted, so the next expiry goes to the
    // podium.
    secondChance = false;
    engine::Log::Info("timer: time is up; offering the second chance");
    if (UIManager* hud = UIManager::instance.Get()) {
        hud->OnTimeOverPanel();
    }
}
