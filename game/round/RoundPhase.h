#pragma once
// Where a round stands, and which phase may follow which. GameplayHandler keeps one phase and
// switches it in one place (ChangePhase), which refuses what the table below does not allow.
//
//   WaitingForStart -> Spinning                      the start button
//   Spinning        -> ResultShown                   the wheel lands
//   ResultShown     -> Spinning                      the re-roll reward: a new spin
//   ResultShown     -> Entrance                      the result (and the re-roll offer) is over
//   Entrance        -> Play                          the entrance effect is over
//   Play            -> Podium                        the timer ran out or the player is on the entrance
//   Podium          -> RoadRank                      the ratings are in (normal rounds)
//   Podium          -> Finished                      the tutorial's end
//   RoadRank        -> Finished                      the road rank is over: the round is saved
//   any but Leaving -> Leaving                       a scene change started (home, restart, ...)

#include <array>
#include <cstddef>

enum class RoundPhase {
    WaitingForStart, // the wheel shows; the start button waits for a press
    Spinning,        // the wheel steps through the themes
    ResultShown,     // the required theme is highlighted (with the re-roll offer in normal rounds)
    Entrance,        // the entrance effect plays
    Play,            // the player has control
    Podium,          // play is over: the podium and the rating exchange
    RoadRank,        // every double walks its road; the more-steps offer
    Finished,        // the round's results are saved; the next round is loading
    Leaving,         // a scene change is under way: no popup or offer opens any more
};

inline constexpr std::size_t roundPhaseCount = 9;

inline constexpr std::array<RoundPhase, roundPhaseCount> allRoundPhases{
    RoundPhase::WaitingForStart, RoundPhase::Spinning, RoundPhase::ResultShown,
    RoundPhase::Entrance,        RoundPhase::Play,     RoundPhase::Podium,
    RoundPhase::RoadRank,        RoundPhase::Finished, RoundPhase::Leaving,
};

[[nodiscard]] constexpr const char* RoundPhaseName(RoundPhase phase) {
    switch (phase) {
    case RoundPhase::WaitingForStart:
        return "WaitingForStart";
    case RoundPhase::Spinning:
        return "Spinning";
    case RoundPhase::ResultShown:
        return "ResultShown";
    case RoundPhase::Entrance:
        return "Entrance";
    case RoundPhase::Play:
        return "Play";
    case RoundPhase::Podium:
        return "Podium";
    case RoundPhase::RoadRank:
        return "RoadRank";
    case RoundPhase::Finished:
        return "Finished";
    case RoundPhase::Leaving:
        return "Leaving";
    }
    return "Unknown";
}

// The transition table.
[[nodiscard]] constexpr bool IsAllowedTransition(RoundPhase from, RoundPhase to) {
    if (to == RoundPhase::Leaving) {
        return from != RoundPhase::Leaving;
    }
    switch (from) {
    case RoundPhase::WaitingForStart:
        return to == RoundPhase::Spinning;
    case RoundPhase::Spinning:
        return to == RoundPhase::ResultShown;
    case RoundPhase::ResultShown:
        return to == RoundPhase::Spinning || to == RoundPhase::Entrance;
    case RoundPhase::Entrance:
        return to == RoundPhase::Play;
    case RoundPhase::Play:
        return to == RoundPhase::Podium;
    case RoundPhase::Podium:
        return to == RoundPhase::RoadRank || to == RoundPhase::Finished;
    case RoundPhase::RoadRank:
        return to == RoundPhase::Finished;
    case RoundPhase::Finished:
    case RoundPhase::Leaving:
        return false;
    }
    return false;
}
