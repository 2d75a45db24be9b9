#pragma once
// Builds the hair-colour stations of the "Gameplay" scene from content/gameplay/seat_stations.json:
// the stations (hidden, with the dress stations so the podium hides them too) under their
// container, the hair of every head piece the player can wear, and the HUD's colour popup with
// one button per saved colour and a back button.
//
// Call it once the HUD, the player and the dress stations' container exist, with the root of the
// file (see FaceStationBuilder::fileName).

namespace engine {
class Engine;
class JsonField;
} // namespace engine
class GameplayHandler;
class UIManager;

class HairStationBuilder {
public:
    static void Build(engine::Engine& engine, const engine::JsonField& seatStations, UIManager& hud,
                      GameplayHandler& handler);
};
