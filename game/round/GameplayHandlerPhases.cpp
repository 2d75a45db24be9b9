// GameplayHandler's phases: the one place that switches the round's phase, and the work each
// phase does when it is entered (the wheel's in GameplayHandler.cpp, the podium's and the road
// rank's in game/ranking/).

#include "engine/Engine.h"
#include "engine/FrameClock.h"
#include "engine/Log.h"
#include "engine/input/VariableJoystick.h"
#include "game/dressup/VIP_ItemsPopup.h"
#include "game/round/GameplayHandler.h"
#include "game/round/ThirdPersonController.h"
#include "game/round/TimeManager.h"

#include <string>

bool GameplayHandler::ChangePhase(RoundPhase next) {
    const std::string change = std::string("round: ") + RoundPhaseName(phase) + " -> " + RoundPhaseName(next);
    if (!IsAllowedTransition(phase, next)) {
        engine::Log::Warning(change + " refused");
        return false;
    }
    phase = next;
    engine::Log::Info(change + " at " + engine::Log::Seconds(engine::Time::time()));
    EnterPhase(next);
    return true;
}

void GameplayHandler::EnterPhase(RoundPhase entered) {
    switch (entered) {
    case RoundPhase::WaitingForStart:
        break; // the first frame's set-up (Start) prepares it
    case RoundPhase::Spinning:
        EnterSpinning();
        break;
    case RoundPhase::ResultShown:
        EnterResultShown();
        break;
    case RoundPhase::Entrance:
        PlayEntrance();
        break;
    case RoundPhase::Play:
        StartPlay();
        break;
    case RoundPhase::Podium:
        EnterPodium();
        break;
    case RoundPhase::RoadRank:
        SetUpRoadRank();
        roadRankProcessDelayCoroutine = StartCoroutine(RoadRankProgress());
        break;
    case RoundPhase::Finished:
        FinishRound();
        break;
    case RoundPhase::Leaving:
        EnterLeaving();
        break;
    }
}

void GameplayHandler::OnSceneChangeStarted() {
    // The round's own finish already is a scene change.
    if (phase != RoundPhase::Finished && phase != RoundPhase::Leaving) {
        ChangePhase(RoundPhase::Leaving);
    }
}

// Nothing of the round may open a popup or an offer any more, and the time scale is left as
// it is, so the loading bar (scaled time) fills in its nominal time.
void GameplayHandler::EnterLeaving() {
    if (VIP_ItemsPopup* popup = VIP_ItemsPopup::instance.Get()) {
        popup->StartOrStop(false);
    }
    if (TimeManager* timer = timeManager.Get()) {
        timer->timerIsRunning = false;
    }
    SetJoystickEnabled(false);
}

bool GameplayHandler::RewardFits(RoundPhase expected, const char* reward) {
    return RewardFits(expected, expected, reward);
}

bool GameplayHandler::RewardFits(RoundPhase first, RoundPhase last, const char* reward) {
    const GameplayHandler* round = instance.Get();
    if (!round || (round->phase >= first && round->phase <= last)) {
        return true;
    }
    const std::string belongs = first == last
                                    ? RoundPhaseName(first)
                                    : std::string(RoundPhaseName(first)) + " to " + RoundPhaseName(last);
    engine::Log::Info(std::string("round: the ") + reward + " reward in " + RoundPhaseName(round->phase) +
                      " is ignored (it belongs to " + belongs + ")");
    return false;
}

void GameplayHandler::SetJoystickEnabled(bool enabled) const {
    engine::GameObject* player = playerObject.Get();
    auto* movement = player ? player->GetComponent<ThirdPersonController>() : nullptr;
    if (engine::input::VariableJoystick* joystick = movement ? movement->variableJoystick.Get() : nullptr) {
        joystick->SetEnabled(enabled);
    }
}
