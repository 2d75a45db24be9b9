#pragma once
// A headless session of several rounds: it watches every round to its end, prints one
// RoundSummary line per finished round (the tutorial included) on its output, and says when
// the session is over: as soon as the last normal round's results are saved, or, when the
// session ends through the menu, once the next round's home button has led to the main menu.
//
// It lives on the bot's object, which survives scene loads, beside the RatingBot and the
// StationSeeker that AttachSession adds with it.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <ostream>

class GameplayHandler;
class PlayerBot;

namespace engine {
class Engine;
}

struct SessionOptions {
    int rounds = 1;              // normal rounds to play after the tutorial (if it is still due)
    bool endThroughMenu = false; // leave through the home button and the main menu
    bool watchAds = false;       // the bot takes rewarded offers (more steps, video stations, offers,
                                 // the menu's followers)
};

class SessionRunner : public engine::Component {
public:
    SessionOptions options;
    std::ostream* summaries = nullptr; // where the round summaries go; none: not printed

    [[nodiscard]] bool Finished() const { return finished; }
    [[nodiscard]] int RoundsReported() const { return roundsReported; }

protected:
    void Update() override;

private:
    void Report(const GameplayHandler& round);
    void LeaveThroughMenu(GameplayHandler* round);
    [[nodiscard]] bool WatchForFollowers();

    engine::Handle<GameplayHandler> reportedRound;
    int roundsReported = 0;
    int normalRoundsPlayed = 0;
    bool leaving = false; // the last round is saved; the session leaves through the menu
    bool homePressed = false;
    bool followersAsked = false; // the menu's "+100 followers" video was asked for
    int menuFrames = 0;          // frames spent in the menu at the end
    bool finished = false;
};

// Adds the session (with its RatingBot and StationSeeker) to the bot's object.
engine::Handle<SessionRunner> AttachSession(PlayerBot& bot, const SessionOptions& options,
                                            std::ostream* summaries);

// The window's demo: the bot and the same session set a headless session plays with (station
// seeker, rating, offers), playing round after round for as long as the window is open;
// `watchAds`: it takes the rewarded offers, as in a headless session with --bot-watch-ads.
engine::Handle<SessionRunner> AttachDemoSession(engine::Engine& engine, bool watchAds = false);
