#pragma once
// Builds the face station of the "Gameplay" scene from content/gameplay/seat_stations.json: the
// station with its chair, seat and exit points and floating fill bar (with the dress stations,
// so the podium hides it with them), the player's face carrying a cell of the face sheet, and
// the HUD's face popup with one button per saved face and a back button.
//
// Call it once the HUD and the dress stations' container exist, with the root of the file (the
// hair stations read the same file, so the scene builder parses it once for both).

namespace engine {
class Engine;
class JsonField;
} // namespace engine
class GameplayHandler;
class UIManager;

class FaceStationBuilder {
public:
    static constexpr const char* fileName = "seat_stations.json";

    static void Build(engine::Engine& engine, const engine::JsonField& seatStations, UIManager& hud,
                      GameplayHandler& handler);
};
