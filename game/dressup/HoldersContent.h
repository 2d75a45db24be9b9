#pragma once
// The dress stations' scene data, content/gameplay/holders.json, checked before anything is
// built so that a bad file stops the load with an error naming the file and the field:
//   station           the station template: trigger volume, pad, floating canvas, display height
//   displayCatalogue  the template's display catalogue by theme: the ordinary themes from
//                     element 0 (position k of an ordinary container offers element k), the
//                     VIP themes from element 12 (position k of a VIP container: element k + 12)
//   containers        one group of stations of one slot each, with its marker positions (x, z)
// The display models take their slots and colours from the character catalogue, so every
// display theme must be in it.

#include "engine/JsonField.h"
#include "game/dressup/DressType.h"
#include "game/round/GameplayContent.h"

#include <filesystem>
#include <string>
#include <vector>

struct HolderContainerData {
    std::string name;
    DressType dressType = DressType::Head;
    bool isVIP = false;
    std::vector<glm::vec2> positions; // marker positions on the floor (x, z)
};

struct StationTemplateData {
    std::string name;
    glm::vec3 triggerCenter{0.0f};
    glm::vec3 triggerSize{1.0f};
    float displayHeight = 0.5f; // where the display model floats above the pad
    float displayScale = 1.0f;
};

class HoldersContent {
public:
    static constexpr const char* fileName = "holders.json";
    static constexpr int ordinaryDisplayElements = 12; // the first VIP element

    // Reads and checks the file; throws engine::ContentError naming the file and field.
    [[nodiscard]] static HoldersContent Load(const std::filesystem::path& gameplayDir,
                                             const CharacterData& characters);

    StationTemplateData station;
    std::vector<CatalogueThemeData> displayCatalogue; // in element order
    std::vector<HolderContainerData> containers;      // in scene order
    engine::JsonDocument document;                    // pad and canvas layouts, read while building

    [[nodiscard]] engine::JsonField Station() const { return document.Root().Get("station"); }
};
