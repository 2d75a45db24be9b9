#pragma once
// The "Gameplay" scene's data, read from content/gameplay/ and checked before anything is
// built, so a bad file stops the load with an error naming the file and the field:
//   scene.json       spawn points, arenas, the tutorial arena, the navigation grid
//   themes.json      the wheel's theme list with a picture per theme
//   opponents.json   the name and flag of each opponent slot
//   characters.json  the character template: catalogue, worn-outfit record, garments, props
//   ui.json          layout of the HUD, wheel, tutorial popups, pause panel (read while building)

#include "engine/JsonField.h"
#include "game/dressup/DressThemeType.h"
#include "game/dressup/DressType.h"
#include "game/round/NameAndFlag.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct SpawnPointData {
    std::string name;
    glm::vec3 position{0.0f};
    float yaw = 0.0f; // degrees; 0 faces +z
};

struct BoxData {
    std::string name;
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.5f};
};

struct RedCarpetData {
    glm::vec3 center{0.0f};
    glm::vec2 size{1.0f}; // x and z extent
    glm::vec4 color{1.0f};
    std::string arrowsName;
    glm::vec3 arrowsCenter{0.0f};
    glm::vec2 arrowsSize{1.0f};
    std::string arrowsTexture;
    // Decorative bulbs in a row on each side of the arrows, shown on devices whose profile
    // allows them.
    float bulbSpacing = 4.0f;
    float bulbSideOffset = 1.2f; // from the carpet's centre line
    float bulbSize = 0.2f;
    glm::vec4 bulbColor{1.0f};
};

// The scene's distance fog (linear), and its colour per normal-round environment.
struct FogData {
    bool enabled = false;
    float start = 0.0f;
    float end = 300.0f;
    std::vector<glm::vec4> colors;
};

struct ArenaData {
    std::string name;
    glm::vec2 floorSize{1.0f};
    glm::vec4 floorColor{1.0f};
    std::vector<BoxData> walls; // static obstacles: perimeter, kiosks, fountains
    RedCarpetData redCarpet;
};

struct NavigationData {
    glm::vec3 origin{0.0f};
    int width = 1;
    int depth = 1;
    float nodeSize = 1.0f;
    float agentRadius = 0.5f;
};

struct WheelTheme {
    DressThemeType theme = DressThemeType::SquidGame;
    std::string picture;
};

struct ColoredPartData {
    std::string name;
    glm::vec4 color{1.0f};
};

struct CatalogueThemeData {
    DressThemeType theme = DressThemeType::SquidGame;
    bool isVIP = false;
    glm::vec4 color{1.0f};
    std::vector<DressType> pieces; // the slots this theme offers
    // The name of the object of each piece, "<theme>_<slot>", made once here for the many
    // characters and stations that show the catalogue.
    std::vector<std::string> pieceNames;
};

struct EquippedItemData {
    DressType slot = DressType::Head;
    std::int32_t theme = -1;
};

struct CharacterData {
    std::array<glm::vec3, 5> slotAnchors{}; // where each slot's pieces sit on the body, by DressType value
    glm::vec3 handAnchor{0.0f};             // where hand props and the trophy are held
    std::vector<CatalogueThemeData> catalogue;
    std::vector<EquippedItemData> equippedItems; // the record's order
    ColoredPartData initialClothes;
    ColoredPartData initialBottoms;
    std::vector<ColoredPartData> handProps;
    ColoredPartData trophy;
    float bodyHeight = 1.8f;
    float bodyRadius = 0.35f;
    glm::vec4 bodyColor{1.0f};
    std::string playerName;
    std::string opponentName;
    std::string opponentLayer;
    float opponentMaxSpeed = 3.5f;
};

class GameplayContent {
public:
    static constexpr int spawnPointCount = 5;
    static constexpr int opponentSlotCount = 4;
    static constexpr int minimumWheelThemes = 9; // index 8 is the tutorial's theme

    // Reads and checks every file; throws engine::ContentError naming the file and field.
    [[nodiscard]] static GameplayContent Load(const std::filesystem::path& gameplayDir);

    std::vector<SpawnPointData> spawnPoints;
    std::vector<ArenaData> arenas;
    ArenaData tutorialArena;
    NavigationData navigation;
    FogData fog;
    std::string cameraName;
    float cameraFieldOfView = 60.0f;
    std::vector<SpawnPointData> entranceParticles;
    std::vector<WheelTheme> wheel;
    std::vector<NameAndFlag> opponentSlots;
    CharacterData characters;

    engine::JsonDocument ui;
    engine::JsonDocument charactersDocument; // for the opponent's name tag layout
};

// "Head", "Clothes", ... as written in scene data.
[[nodiscard]] DressType ParseDressType(const engine::JsonField& field);
[[nodiscard]] const char* DressTypeName(DressType type);
