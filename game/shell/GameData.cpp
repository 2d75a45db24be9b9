#include "game/shell/GameData.h"

#include "engine/WholeNumber.h"

#include <algorithm>
#include <optional>

namespace {

using Json = nlohmann::json;
using Repairs = std::vector<std::string>;

// A value of a wrong type keeps the field's default and is noted; the rest of the record is
// still taken, so one bad value does not throw away the player's other progress.

std::optional<bool> AsBool(const Json& value) {
    return value.is_boolean() ? std::optional<bool>(value.get<bool>()) : std::nullopt;
}

// Whole numbers in any JSON form (3 or 3.0), within the 32-bit range; fractions do not fit.
std::optional<std::int32_t> AsInt32(const Json& value) {
    return engine::WholeNumber(value);
}

// A counter that only grows (levels, steps, followers): a negative saved value reads as 0.
std::optional<std::int32_t> AsCount(const Json& value) {
    const auto number = engine::WholeNumber(value);
    return number ? std::optional(std::max(*number, 0)) : std::nullopt;
}

template <class Field, class Convert>
void ReadField(const Json& object, const std::string& key, Field& field, Convert convert, Repairs& repairs,
               const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return;
    }
    if (const auto value = convert(*found)) {
        field = *value;
    } else {
        repairs.push_back(where + key);
    }
}

// A face or a hair colour: one unlock flag.
template <class Unlockable>
Unlockable ReadUnlockable(const Json& value, Unlockable item, Repairs& repairs, const std::string& where) {
    if (!value.is_object()) {
        repairs.push_back(where);
        return item;
    }
    ReadField(value, "isUnlocked", item.isUnlocked, AsBool, repairs, where + ".");
    return item;
}

PlayerDetail ReadDetail(const Json& value, PlayerDetail detail, Repairs& repairs, const std::string& where) {
    if (!value.is_object()) {
        repairs.push_back(where);
        return detail;
    }
    ReadField(value, "stepsCovered", detail.stepsCovered, AsCount, repairs, where + ".");
    ReadField(value, "popularityEarned", detail.popularityEarned, AsCount, repairs, where + ".");
    return detail;
}

// Replaces `field` (holding the defaults) by the stored array. Each element starts from the
// default of its position, so a damaged element keeps it; missing positions are taken from the
// defaults because consumers index them.
template <class Element, class ReadElement>
void ReadArray(const Json& object, const std::string& key, std::vector<Element>& field,
               ReadElement readElement, Repairs& repairs) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return;
    }
    if (!found->is_array()) {
        repairs.push_back(key);
        return;
    }
    std::vector<Element> stored;
    stored.reserve(std::max(found->size(), field.size()));
    for (std::size_t i = 0; i < found->size(); ++i) {
        const Element fallback = i < field.size() ? field[i] : Element{};
        stored.push_back(readElement((*found)[i], fallback, repairs, key + "[" + std::to_string(i) + "]"));
    }
    if (stored.size() < field.size()) {
        repairs.push_back(key + " padded to " + std::to_string(field.size()));
        stored.insert(stored.end(), field.begin() + static_cast<std::ptrdiff_t>(stored.size()), field.end());
    }
    field = std::move(stored);
}

} // namespace

GameData::GameData() {
    playerFaces.reserve(faceCount);
    for (std::size_t i = 0; i < faceCount; ++i) {
        playerFaces.emplace_back(i == 0);
    }
    hairColors.reserve(hairColorCount);
    for (std::size_t i = 0; i < hairColorCount; ++i) {
        hairColors.emplace_back(i == 0);
    }
    playerDetails.assign(competitorCount, PlayerDetail(0, 0));
}

nlohmann::ordered_json GameData::ToJson() const {
    using Ordered = nlohmann::ordered_json;
    Ordered document = Ordered::object();
    document["isTutorial"] = isTutorial;
    document["playGameInstructions"] = playGameInstructions;
    document["starsInstructions"] = starsInstructions;
    document["levelCompleted"] = levelCompleted;
    document["currentThemeIndex"] = currentThemeIndex;
    document["selectedFaceIndex"] = selectedFaceIndex;
    document["currentEnvironmentIndex"] = currentEnvironmentIndex;
    Ordered& faces = document["playerFaces"] = Ordered::array();
    for (const PlayerFace& face : playerFaces) {
        faces.push_back(Ordered{{"isUnlocked", face.isUnlocked}});
    }
    Ordered& colors = document["hairColors"] = Ordered::array();
    for (const HairColor& color : hairColors) {
        colors.push_back(Ordered{{"isUnlocked", color.isUnlocked}});
    }
    Ordered& details = document["playerDetails"] = Ordered::array();
    for (const PlayerDetail& detail : playerDetails) {
        details.push_back(
            Ordered{{"stepsCovered", detail.stepsCovered}, {"popularityEarned", detail.popularityEarned}});
    }
    return document;
}

GameData GameData::FromJson(const nlohmann::json& object, std::vector<std::string>& repairs) {
    GameData data;
    ReadField(object, "isTutorial", data.isTutorial, AsBool, repairs, "");
    ReadField(object, "playGameInstructions", data.playGameInstructions, AsBool, repairs, "");
    ReadField(object, "starsInstructions", data.starsInstructions, AsBool, repairs, "");
    ReadField(object, "levelCompleted", data.levelCompleted, AsCount, repairs, "");
    ReadField(object, "currentThemeIndex", data.currentThemeIndex, AsInt32, repairs, "");
    ReadField(object, "selectedFaceIndex", data.selectedFaceIndex, AsInt32, repairs, "");
    ReadField(object, "currentEnvironmentIndex", data.currentEnvironmentIndex, AsInt32, repairs, "");
    ReadArray(object, "playerFaces", data.playerFaces, ReadUnlockable<PlayerFace>, repairs);
    ReadArray(object, "hairColors", data.hairColors, ReadUnlockable<HairColor>, repairs);
    ReadArray(object, "playerDetails", data.playerDetails, ReadDetail, repairs);
    // The face index picks an element of playerFaces; outside the list it starts again at the first.
    if (data.selectedFaceIndex < 0 || static_cast<std::size_t>(data.selectedFaceIndex) >= data.playerFaces.size()) {
        repairs.push_back("selectedFaceIndex");
        data.selectedFaceIndex = 0;
    }
    return data;
}
