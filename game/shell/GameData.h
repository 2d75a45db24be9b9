#pragma once
// The saved game record: every piece of progress that survives a restart. Reached only through
// GameData::Instance(); owners change it in place and call GameData::Save() after each change.
//
// Stored under "GameData_PrefsKey" as one compact JSON object whose keys are the fields below,
// in declaration order:
//   {"isTutorial":true,...,"playerFaces":[{"isUnlocked":true},...],...,
//    "playerDetails":[{"stepsCovered":0,"popularityEarned":0},...]}
// Reading starts from the defaults and takes every key present with a value of the right type;
// absent keys keep their defaults, unknown keys are dropped, a stored array replaces the default
// one whole. Consumers index the arrays by fixed positions, so a stored array shorter than its
// default is completed from the defaults; a longer one is kept.

#include "game/shell/DataBase.h"
#include "game/shell/HairColor.h"
#include "game/shell/PlayerDetail.h"
#include "game/shell/PlayerFace.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class GameData : public DataManagementX::DataBase<GameData> {
public:
    static constexpr const char* TypeName = "GameData";
    static constexpr std::size_t faceCount = 12;
    static constexpr std::size_t hairColorCount = 9;
    static constexpr std::size_t competitorCount = 5; // element 4 is the player in normal rounds

    GameData();

    bool isTutorial = true;                   // the next round is the tutorial round
    bool playGameInstructions = true;         // the play instruction popup is still due
    bool starsInstructions = true;            // the stars instruction popup is still due
    std::int32_t levelCompleted = 0;          // completed non-tutorial rounds
    std::int32_t currentThemeIndex = 0;       // the next normal round's theme, in the wheel's list
    std::int32_t selectedFaceIndex = 0;       // index into playerFaces
    std::int32_t currentEnvironmentIndex = 0; // the next normal round's arena (0 or 1)
    std::vector<PlayerFace> playerFaces;      // the first one unlocked
    std::vector<HairColor> hairColors;        // the first one unlocked
    std::vector<PlayerDetail> playerDetails;  // one per competitor slot, all zero

    [[nodiscard]] nlohmann::ordered_json ToJson() const;
    // The record of a stored object; see DataBase for the meaning of `repairs`.
    [[nodiscard]] static GameData FromJson(const nlohmann::json& object, std::vector<std::string>& repairs);
};
