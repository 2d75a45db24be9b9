#pragma once
// The round's countdown, on the timer object that the orchestrator activates when play starts
// (its first frame starts the count). It counts scaled game time, so a paused game does not
// count down, and shows the whole seconds left, changing the text at most once per frame.
//
// At zero the round goes to the podium, except that a normal round gets one second chance: the
// HUD's time-over panel offers a rewarded video for 30 more seconds. The tutorial never gets
// one.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "game/round/ValueInterpolater.h"

class TimeManager : public engine::Component {
public:
    static constexpr float secondChanceSeconds = 30.0f;

    float timeRemaining = 0.0f; // seconds left; its starting value is scene data
    bool timerIsRunning = false;
    engine::Handle<engine::ui::Text> timeText; // the whole seconds left, truncated
    bool secondChance = true;                  // the extra-time offer is still to come
    ValueInterpolater interpolater;            // the display stepper, one second per step

    // Sets 30 seconds left (not added to what was left) and counts again.
    void GiveSecondChance();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowTime();
    void TimeIsUp();
};
