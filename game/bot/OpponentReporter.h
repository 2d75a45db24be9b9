#pragma once
// Reports on the log what the opponents of a normal round do during play: every piece each one
// puts on, and when play ends a line per opponent with the pieces, the distance walked and the
// longest time it stood still without dressing (a stuck opponent shows there at once).
//
// It only watches: it lives beside PlayerBot on the bot's object, which survives scene loads.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "game/bot/KeptComponent.h"
#include "game/dressup/EquippedItems.h"

#include <glm/vec3.hpp>
#include <string>
#include <vector>

class DressUpManager;
class GameplayHandler;

class OpponentReporter : public engine::Component {
public:
    // Slower than this (units per second of game time) counts as standing still.
    static constexpr float stillSpeed = 0.5f;

    struct Opponent {
        engine::Handle<engine::GameObject> character;
        std::string name;
        std::vector<EquippedItems> record;
        glm::vec3 lastPosition{0.0f};
        float walked = 0.0f;
        float stillSeconds = 0.0f;
        float longestStill = 0.0f;
        int pieces = 0;
        KeptComponent<DressUpManager> outfit{}; // the character's, looked up once per structure change
    };

    [[nodiscard]] const std::vector<Opponent>& Opponents() const { return opponents; }

protected:
    void Update() override;

private:
    void BeginPlay(const GameplayHandler& round);
    void Watch(Opponent& opponent, float deltaSeconds);
    void ReportPiece(const Opponent& opponent, const EquippedItems& piece) const;
    void ReportEnd() const;

    engine::Handle<const GameplayHandler> watchedRound;
    std::vector<Opponent> opponents;
    double playStartedAt = 0.0;
    bool watching = false;
};
