#pragma once
// Where a round stands. GameplayHandler keeps one phase and switches it in one place.

enum class RoundPhase {
    WaitingForStart, // the wheel shows; the start button waits for a press
    Spinning,        // the wheel steps through the themes
    ResultShown,     // the required theme is highlighted (with the re-roll offer in normal rounds)
    Entrance,        // the entrance effect plays
    Play,            // the player has control
    Podium,          // play is over: the podium and the rating exchange
    RoadRank,        // every double walks its road; the more-steps offer
    Finished,        // the round's results are saved; the next scene is loading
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
    }
    return "Unknown";
}
