#pragma once
// Builds the two bonus stations of the "Gameplay" scene from content/gameplay/bonus_stations.json:
// the spawned dress with its spawn points and slot icons, and the required dress. Both stand
// with the dress stations, so the podium hides them together.

namespace engine {
class Engine;
}
class GameplayHandler;

class BonusStationsBuilder {
public:
    static constexpr const char* fileName = "bonus_stations.json";

    static void Build(engine::Engine& engine, GameplayHandler& handler);
};
