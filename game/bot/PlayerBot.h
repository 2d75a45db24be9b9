#pragma once
// The headless player: it watches the round and works the same buttons a player presses, only
// through Button::Click(), as the window's pointer does. For now it presses the start button
// once the wheel has shown for a moment, closes the tutorial's popups, and reports on the log
// what each round set up (arena, theme, who stands where) and when play starts.
//
// The bot lives on an object that survives scene loads, so it follows every round of a run.

#include "engine/Component.h"
#include "engine/Handle.h"

class GameplayHandler;

namespace engine {
class Engine;
}

struct BotOptions {
    float startDelaySeconds = 1.0f; // game time the bot looks at the wheel before pressing start
    float popupReadSeconds = 0.5f;  // real time it reads a popup before closing it
    bool stopWhenPlayStarts = true; // the session is over once play starts
};

class PlayerBot : public engine::Component {
public:
    BotOptions options;

    // The bot has done what its options ask; a headless run may stop.
    [[nodiscard]] bool Finished() const { return finished; }

protected:
    void Update() override;

private:
    void BeginRound(GameplayHandler& round);
    void ReportRound(const GameplayHandler& round) const;
    void PressStart(GameplayHandler& round);
    void ClosePopups();

    engine::Handle<GameplayHandler> currentRound;
    double roundSeenAt = 0.0;  // scaled time
    double popupSeenAt = -1.0; // real time; negative: no popup open
    bool startPressed = false;
    bool playReported = false;
    bool finished = false;
};

// Adds the bot to the running engine on an object that survives scene loads.
engine::Handle<PlayerBot> AttachPlayerBot(engine::Engine& engine, const BotOptions& options);
