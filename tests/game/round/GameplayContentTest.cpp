// The "Gameplay" scene data: the shipped files are complete, and a damaged file stops the load
// with an error that names the file and the field.

#include "game/round/GameplayContent.h"

#include "engine/Engine.h"
#include "engine/JsonField.h"
#include "game/round/GameplaySceneBuilder.h"
#include "oa/BuildPaths.h"
#include "support/TempDir.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace {

// The tests only read this folder; those that need damage work on a copy.
const std::filesystem::path shipped = std::filesystem::path(OA_CONTENT_DIR) / "gameplay";

TEST(GameplayContentTest, TheShippedSceneIsComplete) {
    const GameplayContent content = GameplayContent::Load(shipped);
    // The tutorial takes its theme from index 8, so the wheel needs nine entries at least.
    EXPECT_GE(content.wheel.size(), 9u);
    std::set<DressThemeType> wheelThemes;
    for (const WheelTheme& entry : content.wheel) {
        wheelThemes.insert(entry.theme);
        EXPECT_FALSE(entry.picture.empty());
    }
    // A set drops repeats, so equal sizes mean that no theme came twice.
    EXPECT_EQ(wheelThemes.size(), content.wheel.size()) << "every theme once on the wheel";

    std::set<std::string> names;
    for (const NameAndFlag& slot : content.opponentSlots) {
        names.insert(slot.name);
    }
    EXPECT_EQ(names.size(), 4u) << "four distinct opponent names";

    std::set<DressThemeType> catalogued;
    for (const CatalogueThemeData& theme : content.characters.catalogue) {
        catalogued.insert(theme.theme);
        // Five is the number of slots. Load refuses a second piece for the same slot, so five
        // pieces fill each slot once.
        EXPECT_EQ(theme.pieces.size(), 5u) << ToString(theme.theme) << " has a piece per slot";
        EXPECT_EQ(theme.isVIP, IsVipTheme(theme.theme)) << ToString(theme.theme);
    }
    EXPECT_EQ(catalogued.size(), static_cast<size_t>(dressThemeTypeCount)) << "every theme is catalogued";

    const std::vector<DressType> recordOrder{DressType::Head, DressType::Clothes, DressType::Bottoms,
                                             DressType::Feet, DressType::Accessories};
    // The size is asserted first because the loop below indexes equippedItems by the positions of
    // recordOrder.
    ASSERT_EQ(content.characters.equippedItems.size(), recordOrder.size());
    for (size_t i = 0; i < recordOrder.size(); ++i) {
        EXPECT_EQ(content.characters.equippedItems[i].slot, recordOrder[i]);
    }
}

// One row of the table below: SetUp applies damage to the parsed file and writes it back, and the
// test then expects Load to fail with this error.
struct DamageCase {
    std::string file;
    std::function<void(nlohmann::json&)> damage;
    std::string error; // expected after the file name
};

class DamagedContentTest : public ::testing::TestWithParam<DamageCase> {
protected:
    testsupport::TempDir dir;

    void SetUp() override {
        // The whole folder is copied and one file changed, so the other files still load and the
        // error can come only from the damaged one.
        std::filesystem::copy(shipped, dir.Path(), std::filesystem::copy_options::recursive);
        const auto file = dir.Path() / GetParam().file;
        nlohmann::json document = nlohmann::json::parse(std::ifstream(file));
        GetParam().damage(document);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the test body loads the folder.
        std::ofstream(file) << document.dump(2);
    }
};

TEST_P(DamagedContentTest, NamesTheFileAndTheField) {
    const auto file = (dir.Path() / GetParam().file).string();
    try {
        (void)GameplayContent::Load(dir.Path());
        // FAIL records the failure and returns. An exception of another type is not caught below
        // and fails the test as well.
        FAIL() << "the damaged content loaded";
    } catch (const engine::ContentError& error) {
        // The two extra characters are the colon and the space, so the message must begin with the
        // full path of the damaged file.
        EXPECT_EQ(std::string(error.what()).substr(0, file.size() + 2), file + ": ");
        EXPECT_NE(std::string(error.what()).find(GetParam().error), std::string::npos) << error.what();
    }
}

// The rows damage one field each, and the error gives its path with zero-based indexes. Near
// neighbours test different rules: "Pirate" is no theme at all, while "VIP_1" is a known theme
// that the wheel may not require. A repeated slot is reported at the later entry: Head already
// belongs to equippedItems[0], so the error names entry 2. Erasing spawn point 4 removes the last
// of five and leaves 4.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedContentTest,
    ::testing::Values(
        DamageCase{"themes.json",
                   [](auto& j) { j["wheel"] = nlohmann::json(j["wheel"].begin(), j["wheel"].begin() + 8); },
                   "wheel: expected at least 9 entries (index 8 is the tutorial's theme), found 8"},
        DamageCase{"themes.json", [](auto& j) { j["wheel"][3]["theme"] = "Pirate"; },
                   "wheel[3].theme: unknown theme \"Pirate\""},
        DamageCase{"themes.json", [](auto& j) { j["wheel"][0]["theme"] = "VIP_1"; },
                   "wheel[0].theme: VIP themes cannot be required"},
        DamageCase{"themes.json", [](auto& j) { j["wheel"][5].erase("picture"); },
                   "wheel[5].picture: missing"},
        DamageCase{"scene.json", [](auto& j) { j["spawnPoints"].erase(4); },
                   "spawnPoints: expected 5 entries, found 4"},
        DamageCase{"scene.json", [](auto& j) { j["arenas"][1]["walls"][0].erase("halfExtents"); },
                   "arenas[1].walls[0].halfExtents: missing"},
        DamageCase{"scene.json", [](auto& j) { j["navigation"]["nodeSize"] = 0; },
                   "navigation.nodeSize: must be greater than 0"},
        DamageCase{"opponents.json", [](auto& j) { j["slots"][2].erase("flag"); }, "slots[2].flag: missing"},
        DamageCase{"characters.json", [](auto& j) { j["equippedItems"][1]["theme"] = 3; },
                   "equippedItems[1].theme: must be negative"},
        DamageCase{"characters.json", [](auto& j) { j["equippedItems"][2]["slot"] = "Head"; },
                   "equippedItems[2].slot: each slot appears once"},
        DamageCase{"characters.json", [](auto& j) { j["catalogue"][0]["pieces"][1] = "Head"; },
                   "catalogue[0].pieces[1]: a theme offers at most one piece per slot"},
        DamageCase{"characters.json", [](auto& j) { j["catalogue"][4]["pieces"][0] = "Hat"; },
                   "catalogue[4].pieces[0]: unknown slot \"Hat\""}));

TEST(GameplayContentTest, LoadingTheSceneWithDamagedContentFailsWithTheFileName) {
    testsupport::TempDir data;
    // The save data and the content have separate folders. The engine gets the content root, so
    // the copy goes into its "gameplay" subfolder.
    testsupport::TempDir content;
    std::filesystem::copy(shipped, content.Path() / "gameplay", std::filesystem::copy_options::recursive);
    // The file is removed rather than damaged, which covers a file that cannot be opened at all.
    std::filesystem::remove(content.Path() / "gameplay" / "ui.json");
    engine::Engine engine(engine::EngineOptions{data.Path(), 1, content.Path()});
    engine.Scenes().Register(GameplaySceneBuilder::sceneName,
                             [&engine](engine::Scene& scene) { GameplaySceneBuilder::Build(engine, scene); });
    // This call stays outside the try block because the scene is built during the next Step, and
    // that is where the error comes out.
    engine.Scenes().LoadScene(GameplaySceneBuilder::sceneName);
    try {
        engine.Step(1.0f / 60.0f);
        FAIL() << "the scene loaded without its ui.json";
    } catch (const engine::ContentError& error) {
        // Only the end of the path is searched for, since the temporary folder in front of it
        // differs from run to run.
        EXPECT_NE(std::string(error.what()).find("gameplay/ui.json"), std::string::npos) << error.what();
    }
}

} // namespace
