// The stations' display catalogues in a built "Gameplay" scene, with and without anything that
// draws it: a run that draws nothing leaves the pieces' renderers out and builds the same round.
// Every character of the round wears the character catalogue, each piece named after its theme
// and slot and drawn with its slot's model.

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/dressup/DressUpManager.h"
#include "game/dressup/ItemHolder.h"
#include "game/round/GameplayContent.h"
#include "game/round/RoundSession.h"
#include "oa/BuildPaths.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// What a built round shows of its stations and renderers.
struct BuiltRound {
    std::vector<std::string> pieceNames;    // every catalogue piece of every station, in order
    std::vector<std::string> stationThemes; // the theme each station offers
    std::string requiredTheme;
    size_t piecesWithRenderer = 0;
    size_t renderers = 0; // every renderer of the scene, inactive objects included
};

BuiltRound Build(bool drawn) {
    const testsupport::TempDir dir;
    roundtest::SaveRecord(dir.Path(), [](GameData& data) { data.isTutorial = false; });
    roundtest::RoundSession session(dir.Path());
    session.Engine().Module<engine::RenderSettings>().drawsScenes = drawn;
    const GameplayHandler& round = session.Load();
    BuiltRound built;
    built.requiredTheme = ToString(round.requiredDressThemeType);
    for (const auto& object : ItemHolder::itemHolderGameObjects) {
        const ItemHolder& station = *object->GetComponent<ItemHolder>();
        built.stationThemes.push_back(ToString(station.dressThemeType));
        for (const DressTheme& theme : station.dressThemes) {
            for (const Dress& dress : theme.dresses) {
                const engine::GameObject& piece = *dress.dressGameObject;
                built.pieceNames.push_back(piece.name);
                if (const auto* renderer = piece.GetComponent<engine::MeshRenderer>()) {
                    ++built.piecesWithRenderer;
                    EXPECT_EQ(renderer->pieceTheme + "_" + renderer->pieceSlot, piece.name);
                    EXPECT_EQ(renderer->meshName, "dress/" + renderer->pieceSlot);
                }
            }
        }
    }
    built.renderers = session.Engine().FindObjectsOfType<engine::MeshRenderer>(true).size();
    return built;
}

TEST(DisplayCatalogueTest, ARunThatDrawsNothingBuildsTheSameRoundWithoutThePiecesRenderers) {
    const BuiltRound drawn = Build(true);
    const BuiltRound undrawn = Build(false);
    ASSERT_FALSE(drawn.pieceNames.empty());
    EXPECT_EQ(drawn.piecesWithRenderer, drawn.pieceNames.size());
    EXPECT_EQ(undrawn.piecesWithRenderer, 0U);
    EXPECT_EQ(undrawn.pieceNames, drawn.pieceNames);
    EXPECT_EQ(undrawn.stationThemes, drawn.stationThemes);
    EXPECT_EQ(undrawn.requiredTheme, drawn.requiredTheme);
    // Only the catalogue pieces lose their renderers; every other renderer is still made.
    EXPECT_EQ(undrawn.renderers, drawn.renderers - drawn.pieceNames.size());
}

TEST(DisplayCatalogueTest, EveryCharacterWearsTheCataloguePiecesNamedByThemeAndSlot) {
    const testsupport::TempDir dir;
    roundtest::SaveRecord(dir.Path(), [](GameData& data) { data.isTutorial = false; });
    roundtest::RoundSession session(dir.Path());
    const GameplayHandler& round = session.Load();
    const GameplayContent gameplay =
        GameplayContent::Load(std::filesystem::path(OA_CONTENT_DIR) / GameplaySceneBuilder::contentFolder);
    const CharacterData& content = gameplay.characters;
    ASSERT_GE(round.totalPlayersSpawned.size(), 2U);
    for (const auto& character : round.totalPlayersSpawned) {
        SCOPED_TRACE(character->name);
        const DressUpManager& dressUp = *character->GetComponent<DressUpManager>();
        ASSERT_EQ(dressUp.dressThemes.size(), content.catalogue.size());
        for (size_t t = 0; t < content.catalogue.size(); ++t) {
            const CatalogueThemeData& expected = content.catalogue[t];
            const DressTheme& worn = dressUp.dressThemes[t];
            ASSERT_EQ(worn.dresses.size(), expected.pieces.size());
            for (size_t k = 0; k < worn.dresses.size(); ++k) {
                const std::string slot = DressTypeName(expected.pieces[k]);
                const engine::GameObject& piece = *worn.dresses[k].dressGameObject;
                EXPECT_EQ(piece.name, ToString(expected.theme) + "_" + slot);
                const auto& renderer = *piece.GetComponent<engine::MeshRenderer>();
                EXPECT_EQ(renderer.pieceTheme, ToString(expected.theme));
                EXPECT_EQ(renderer.pieceSlot, slot);
                EXPECT_EQ(renderer.meshName, "dress/" + slot);
            }
        }
    }
}

} // namespace
