/*
 * Checks how piece names turn into looks: a name is parsed into a theme and a slot, and the style
 * table resolves that pair, or a prop name, to parts and a palette. The parser is tested by a
 * table of names, the styles by every theme in the shipped character catalogue, so a new catalogue
 * entry is covered without touching the tests. The tests share no state.
 */
#include "frontend/style/StyleTable.h"

#include "frontend/style/PieceKey.h"
#include "frontend/style/ThemeLooks.h"
#include "oa/BuildPaths.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

using frontend::ParsePieceKey;
using frontend::PieceKey;
using frontend::PieceSlot;
using frontend::StyleTable;

namespace {

// Gives the themes in file order and keeps duplicates. A missing file or key makes the JSON
// library throw, which fails the calling test.
std::vector<std::string> CatalogueThemes() {
    std::ifstream file(std::filesystem::path(OA_CONTENT_DIR) / "gameplay/characters.json");
    const auto json = nlohmann::json::parse(file);
    std::vector<std::string> themes;
    for (const auto& entry : json.at("catalogue")) {
        themes.push_back(entry.at("theme").get<std::string>());
    }
    return themes;
}

// An empty `key` means that the name must be rejected.
struct KeyCase {
    const char* name;
    std::optional<PieceKey> key;
};

class PieceNames : public ::testing::TestWithParam<KeyCase> {};

} // namespace

TEST_P(PieceNames, GiveThemeAndSlot) {
    EXPECT_EQ(ParsePieceKey(GetParam().name), GetParam().key) << GetParam().name;
}

// The slot may stand at either end and the theme may itself hold an underscore:
// "VIP_13_Accessories" splits into "VIP_13" and Accessories, not at the first separator. A leading
// "Dress_" and a trailing "(Clone)" are not part of the theme.
INSTANTIATE_TEST_SUITE_P(
    Names, PieceNames,
    ::testing::Values(KeyCase{"SquidGame_Head", PieceKey{"SquidGame", PieceSlot::Head}},
                      KeyCase{"VIP_13_Accessories", PieceKey{"VIP_13", PieceSlot::Accessories}},
                      KeyCase{"Head_Police", PieceKey{"Police", PieceSlot::Head}},
                      KeyCase{"Royal/Feet", PieceKey{"Royal", PieceSlot::Feet}},
                      KeyCase{"Dress_Punk_Bottoms", PieceKey{"Punk", PieceSlot::Bottoms}},
                      KeyCase{"Beach_Clothes(Clone)", PieceKey{"Beach", PieceSlot::Clothes}},
                      KeyCase{"dress/Head", std::nullopt}, // a slot with no theme
                      KeyCase{"Head", std::nullopt}, KeyCase{"Opponent(Clone)", std::nullopt},
                      KeyCase{"Prop_Phone", std::nullopt}, KeyCase{"", std::nullopt}));

TEST(StyleTable, EveryCataloguePieceHasALookOfItsOwnPerSlot) {
    const std::vector<std::string> themes = CatalogueThemes();
    // Without a lower bound, an almost empty catalogue would let the loops below pass having
    // compared nothing.
    ASSERT_GE(themes.size(), 40u);
    for (const PieceSlot slot : frontend::allPieceSlots) {
        std::vector<frontend::PieceStyle> looks;
        for (const std::string& theme : themes) {
            const auto style =
                StyleTable::Resolve(theme + "_" + std::string(frontend::PieceSlotName(slot)), glm::vec3(1));
            // Must stop the test here, since the next lines dereference the optional.
            ASSERT_TRUE(style) << theme;
            EXPECT_FALSE(style->parts.empty()) << theme << " " << frontend::PieceSlotName(slot);
            looks.push_back(*style);
        }
        for (std::size_t a = 0; a < looks.size(); ++a) {
            for (std::size_t b = a + 1; b < looks.size(); ++b) {
                const bool sameShape = looks[a].parts == looks[b].parts;
                // Sums the RGB distances of the three palette colours. Two themes with equal parts
                // pass when, for instance, their primaries alone differ by 0.1 in each channel,
                // about 0.17. A theme listed twice has a gap of 0 and fails.
                const float colourGap = glm::length(looks[a].palette.primary - looks[b].palette.primary) +
                                        glm::length(looks[a].palette.secondary - looks[b].palette.secondary) +
                                        glm::length(looks[a].palette.accent - looks[b].palette.accent);
                EXPECT_TRUE(!sameShape || colourGap > 0.15f)
                    << themes[a] << " and " << themes[b] << " look alike in "
                    << frontend::PieceSlotName(slot);
            }
        }
    }
}

TEST(StyleTable, ThemesOfTheGameAreDrawnByHandAndVipThemesByNumber) {
    for (const std::string& theme : CatalogueThemes()) {
        EXPECT_TRUE(frontend::ThemeLooks::IsHandDrawn(theme) || theme.starts_with("VIP_")) << theme;
    }
    // A theme the table does not know still gets a stable look.
    const auto once = StyleTable::ForPiece("Pirate", PieceSlot::Head);
    // Asking again must give equal parts and palette, so the fallback may not depend on call order
    // or on randomness.
    EXPECT_EQ(once.parts, StyleTable::ForPiece("Pirate", PieceSlot::Head).parts);
    EXPECT_EQ(once.palette, StyleTable::ForPiece("Pirate", PieceSlot::Head).palette);
}

TEST(StyleTable, PropsTakeTheMaterialColourAndPiecesTheirTheme) {
    const glm::vec3 red{0.9f, 0.1f, 0.1f};
    EXPECT_EQ(StyleTable::Resolve("Default_Tee", red)->palette.primary, red);
    EXPECT_EQ(StyleTable::Resolve("prop/trophy", red)->palette.primary, red);
    EXPECT_NE(StyleTable::Resolve("Default_Jeans", glm::vec3(1))->palette.primary,
              glm::vec3(1)); // white: its own
    // The red passed in must have no effect on a themed piece.
    EXPECT_EQ(StyleTable::Resolve("Police_Head", red)->palette,
              StyleTable::ForPiece("Police", PieceSlot::Head).palette);
    EXPECT_TRUE(StyleTable::Resolve("Prop_Handbag"));
    EXPECT_TRUE(StyleTable::Resolve("prop/arrow"));
    // A name that is neither a piece nor a known prop resolves to nothing.
    EXPECT_FALSE(StyleTable::Resolve("Floor"));
}
