// The dress stations' scene data: the shipped file serves every wheel theme in every slot, and
// a damaged file stops the load with an error naming the file and the field.

#include "game/dressup/HoldersContent.h"

#include "oa/BuildPaths.h"
#include "support/TempDir.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace {

// Checks the station data from both sides, starting from the shipped gameplay folder. One test
// loads it and works out which theme and slot pairs its container positions put on offer, then
// holds them against the wheel's themes. The parameterized test parses the shipped holders file,
// lets one case edit the JSON in memory, writes the result to a temporary folder and loads it from
// there. The shipped file is only read, so each case starts from good data and differs by its own
// damage.
const std::filesystem::path shipped = std::filesystem::path(OA_CONTENT_DIR) / "gameplay";

TEST(HoldersContentTest, TheShippedStationsOfferEveryWheelThemeInEverySlotAndSomeVipPieces) {
    const GameplayContent gameplay = GameplayContent::Load(shipped);
    const HoldersContent holders = HoldersContent::Load(shipped, gameplay.characters);
    std::set<std::pair<DressThemeType, DressType>> offered;
    int vipPositions = 0;
    for (const HolderContainerData& container : holders.containers) {
        for (size_t k = 0; k < container.positions.size(); ++k) {
            // A position takes its theme from the catalogue element of the same index, and VIP
            // containers start after the ordinary elements. With 12 ordinary elements, position 2
            // shows element 2 in an ordinary container and element 14 in a VIP one.
            const size_t element = container.isVIP ? k + HoldersContent::ordinaryDisplayElements : k;
            offered.insert({holders.displayCatalogue.at(element).theme, container.dressType});
        }
        vipPositions += container.isVIP ? static_cast<int>(container.positions.size()) : 0;
    }
    for (const WheelTheme& wheel : gameplay.wheel) {
        for (const DressType slot : {DressType::Head, DressType::Clothes, DressType::Bottoms, DressType::Feet,
                                     DressType::Accessories}) {
            EXPECT_TRUE(offered.contains({wheel.theme, slot})) << ToString(wheel.theme);
        }
    }
    EXPECT_GE(vipPositions, 3) << "the VIP popup offers three VIP stations";
}

struct DamageCase {
    std::string name;
    std::function<void(nlohmann::json&)> damage;
    std::string error; // expected after the file name
};

class DamagedHoldersTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedHoldersTest, NamesTheFileAndTheField) {
    testsupport::TempDir dir;
    nlohmann::json document = nlohmann::json::parse(std::ifstream(shipped / HoldersContent::fileName));
    GetParam().damage(document);
    const auto file = dir.Path() / HoldersContent::fileName;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the load below opens the file.
    std::ofstream(file) << document.dump(2);
    // The characters come from the shipped folder because the temporary one holds nothing but the
    // damaged file.
    const CharacterData characters = GameplayContent::Load(shipped).characters;
    try {
        (void)HoldersContent::Load(dir.Path(), characters);
        FAIL() << "the damaged file loaded";
    } catch (const engine::ContentError& error) {
        const std::string text = error.what();
        // The two extra characters are the colon and space after the path, so the message must
        // begin with the full path.
        EXPECT_EQ(text.substr(0, file.string().size() + 2), file.string() + ": ");
        EXPECT_NE(text.find(GetParam().error), std::string::npos) << text;
    }
}

// Returns a reference into the document, so edits through it reach the JSON that gets written. The
// first container of the wanted kind is taken; if there is none, the throw fails the test.
nlohmann::json& Container(nlohmann::json& document, bool vip) {
    for (auto& container : document["containers"]) {
        if (container["isVIP"] == vip) {
            return container;
        }
    }
    throw std::logic_error("no such container");
}

// The expected counts follow the shipped data: a change to its catalogue or position counts needs
// these texts updated too.
INSTANTIATE_TEST_SUITE_P(
    Holders, DamagedHoldersTest,
    ::testing::Values(
        DamageCase{"VipThemeAmongTheOrdinary", [](nlohmann::json& d) { d["displayCatalogue"][3] = "VIP_5"; },
                   "displayCatalogue[3]: elements 0 to 11 are ordinary themes"},
        DamageCase{"OrdinaryThemeAmongTheVip",
                   [](nlohmann::json& d) { d["displayCatalogue"][12] = "Police"; },
                   "displayCatalogue[12]: elements from 12 on are the VIP themes"},
        DamageCase{"UnknownTheme", [](nlohmann::json& d) { d["displayCatalogue"][0] = "Pirate"; },
                   "displayCatalogue[0]: unknown theme \"Pirate\""},
        DamageCase{"MoreVipPositionsThanVipThemes",
                   [](nlohmann::json& d) {
                       // Five VIP positions plus these two give the 7 in the message.
                       Container(d, true)["positions"].push_back({0, 26});
                       Container(d, true)["positions"].push_back({-14, 26});
                   },
                   "positions: has 7 positions but the display catalogue offers 5 VIP themes"},
        DamageCase{"MoreOrdinaryPositionsThanOrdinaryThemes",
                   [](nlohmann::json& d) {
                       Container(d, false)["positions"].push_back({0, -26});
                   },
                   "positions: has 13 positions but the display catalogue offers 12 ordinary themes"},
        DamageCase{"StationsTooClose",
                   [](nlohmann::json& d) {
                       // Moves the second position to 1.5 units from the first along one axis,
                       // with the other coordinate copied. The expected text ends at the colon,
                       // leaving what follows unchecked.
                       auto& positions = Container(d, false)["positions"];
                       positions[1] = {positions[0][0].get<float>() + 1.5f, positions[0][1]};
                   },
                   "containers[0].positions[1]: is too close to containers[0].positions[0]: "},
        DamageCase{"UnknownSlot", [](nlohmann::json& d) { Container(d, false)["dressType"] = "Gloves"; },
                   "dressType: unknown slot \"Gloves\""}),
    [](const auto& info) { return info.param.name; });

} // namespace
