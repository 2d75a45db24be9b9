// The saved game record: first-run defaults, the exact stored document, loading once per
// process, saving only when asked, and recovery from damaged stored texts.

#include "game/shell/GameData.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "support/FileText.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Spelled out here instead of taken from Data_Key(), so a change to how the key is built shows up
// as a failure. Records already stored under the old key would no longer be found. The log lines
// and the names of the damaged copies start with it too.
const std::string key = "GameData_PrefsKey";

// Compared character for character, so the order of the members counts as much as their values. It
// holds 12 faces, 9 hair colors and 5 player entries, with just the first face and the first hair
// color unlocked. Adding a field or changing a default means changing this text as well.
const std::string defaultDocument =
    R"({"isTutorial":true,"playGameInstructions":true,"starsInstructions":true,"levelCompleted":0,)"
    R"("currentThemeIndex":0,"selectedFaceIndex":0,"currentEnvironmentIndex":0,)"
    R"("playerFaces":[{"isUnlocked":true},{"isUnlocked":false},{"isUnlocked":false},{"isUnlocked":false},)"
    R"({"isUnlocked":false},{"isUnlocked":false},{"isUnlocked":false},{"isUnlocked":false},{"isUnlocked":false},)"
    R"({"isUnlocked":false},{"isUnlocked":false},{"isUnlocked":false}],)"
    R"("hairColors":[{"isUnlocked":true},{"isUnlocked":false},{"isUnlocked":false},{"isUnlocked":false},)"
    R"({"isUnlocked":false},{"isUnlocked":false},{"isUnlocked":false},{"isUnlocked":false},{"isUnlocked":false}],)"
    R"("playerDetails":[{"stepsCovered":0,"popularityEarned":0},{"stepsCovered":0,"popularityEarned":0},)"
    R"({"stepsCovered":0,"popularityEarned":0},{"stepsCovered":0,"popularityEarned":0},)"
    R"({"stepsCovered":0,"popularityEarned":0}]})";

using testsupport::ReadFile;

// Runs an engine on a temporary directory and gathers its log lines. Tests put a text into the
// preference store, drop the loaded record, and then look at what GameData returns, stores and
// logs.
class GameDataTest : public ::testing::Test {
protected:
    // Declared first, so it is destroyed last: the directory must outlive the engine that writes
    // into it.
    testsupport::TempDir dir;
    // Held by pointer so that a test can destroy the engine and build a second one on the same
    // directory.
    std::unique_ptr<engine::Engine> engine =
        std::make_unique<engine::Engine>(engine::EngineOptions{dir.Path(), 1});
    // Must stay above `sink`, whose callback appends to it. Members are destroyed in reverse
    // order, so the callback is gone before the list is.
    std::vector<std::string> logLines;
    // Read before SetUp() turns the log on, so that TearDown() can put back the state this test
    // found.
    bool logWasEnabled = engine::Log::IsEnabled();
    engine::ScopedLogSink sink{
        [this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); }};

    // The record slot is process-wide: every test starts and ends as a fresh process would.
    void SetUp() override {
        engine::Log::SetEnabled(true);
        GameData::Unload();
    }
    void TearDown() override {
        GameData::Unload();
        engine::Log::SetEnabled(logWasEnabled);
    }

    [[nodiscard]] engine::PrefsStore& Prefs() const { return engine->Prefs(); }
    // Reads the store directly. Going through GameData::Instance() could load or repair the record
    // and so change what is being checked.
    [[nodiscard]] std::string Stored() const { return Prefs().GetString(key); }

    // A later launch that finds `text` in the store.
    void LaunchWithStored(const std::string& text) {
        // The text goes in first, then the loaded record is dropped; without the unload,
        // Instance() would go on returning the old record and never read `text`. Clearing the log
        // last leaves just the lines of the coming load to be counted.
        Prefs().SetString(key, text);
        GameData::Unload();
        logLines.clear();
    }

    [[nodiscard]] long CountLines(const std::function<bool(const std::string&)>& match) const {
        return std::count_if(logLines.begin(), logLines.end(), match);
    }
    // Counts lines, not occurrences: a line that holds `part` twice counts once.
    [[nodiscard]] long CountContaining(const std::string& part) const {
        return CountLines([&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
};

TEST_F(GameDataTest, KeyIsTheTypeNameInThePattern) {
    EXPECT_EQ(GameData::Data_Key(), key);
}

TEST_F(GameDataTest, FirstLaunchCreatesAndStoresTheDefaultDocument) {
    // This first read does all the work: it finds nothing under the key, builds the defaults and
    // stores them without a call to Save().
    const GameData& data = GameData::Instance();

    EXPECT_EQ(Stored(), defaultDocument);
    EXPECT_EQ(data.playerFaces.size(), 12u);
    EXPECT_EQ(data.hairColors.size(), 9u);
    EXPECT_EQ(data.playerDetails.size(), 5u);
    // The whole list is compared, so an extra line or a changed order fails as well.
    EXPECT_EQ(logLines, (std::vector<std::string>{key + " ------ Not Found!",
                                                  key + " ------ Saved \n\n " + defaultDocument}));
}

TEST_F(GameDataTest, SavedProgressSurvivesARestartOfTheEngine) {
    GameData::Instance().levelCompleted = 3;
    GameData::Instance().playerDetails[4] = PlayerDetail(12, 340);
    GameData::Save();
    engine->Step(1.0f / 60.0f); // the store reaches the disk at the end of the frame

    // Destroyed before its successor is built. Assigning alone would construct the new engine
    // while the old one still had the directory open.
    engine.reset();
    engine = std::make_unique<engine::Engine>(engine::EngineOptions{dir.Path(), 1});
    // The record slot does not belong to the engine. Without this the values set above would still
    // be in memory, and the checks would pass without reading the disk.
    GameData::Unload();
    logLines.clear();

    const GameData& data = GameData::Instance();
    EXPECT_EQ(data.levelCompleted, 3);
    EXPECT_EQ(data.playerDetails[4].stepsCovered, 12);
    EXPECT_EQ(data.playerDetails[4].popularityEarned, 340);
    // Stops here if the list is empty, because the next line indexes it.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_EQ(logLines[0], key + " ------ Loaded \n\n " + Stored());
}

TEST_F(GameDataTest, InstanceLoadsOnceAndReturnsTheSameObject) {
    LaunchWithStored(defaultDocument);

    GameData* first = &GameData::Instance();
    GameData* second = &GameData::Instance();

    EXPECT_EQ(first, second);
    // One line for two calls, and no "Saved" line: an intact record is not written back when it is
    // loaded.
    EXPECT_EQ(logLines, (std::vector<std::string>{key + " ------ Loaded \n\n " + defaultDocument}));
}

TEST_F(GameDataTest, NotFoundIsLoggedOncePerProcess) {
    (void)GameData::Instance();
    (void)GameData::Instance();
    EXPECT_EQ(CountContaining(" ------ Not Found!"), 1);
    EXPECT_EQ(CountContaining(" ------ Loaded"), 0);
}

TEST_F(GameDataTest, AbsentKeyKeepsItsDefaultAndEveryStoredValueIsKept) {
    GameData stored;
    // The values set here differ from their defaults, so a field that failed to load could not
    // pass unnoticed.
    stored.isTutorial = false;
    stored.starsInstructions = false; // dropped from the text below
    stored.levelCompleted = 7;
    stored.currentEnvironmentIndex = 1;
    stored.playerFaces[5].isUnlocked = true;
    stored.hairColors[8].isUnlocked = true;
    stored.playerDetails[2] = PlayerDetail(4, 90);
    nlohmann::ordered_json document = stored.ToJson();
    document.erase("starsInstructions");
    LaunchWithStored(document.dump());

    // The expected record takes the default, true, for the erased key, although false was set
    // before the erase.
    stored.starsInstructions = true;
    EXPECT_EQ(GameData::Instance().ToJson(), stored.ToJson());
    // A missing key does not count as damage, so the stored text stays as it was, still without
    // "starsInstructions".
    EXPECT_EQ(Stored(), document.dump()) << "a complete record is not saved on load";
}

// Loading skips "coins" without failing, and Save() writes the record's own members, so the
// unknown entry drops out at that point and not earlier.
TEST_F(GameDataTest, UnknownKeyIsIgnoredAndGoneAfterTheNextSave) {
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(defaultDocument);
    document["coins"] = 50;
    document["levelCompleted"] = 2;
    LaunchWithStored(document.dump());

    EXPECT_EQ(GameData::Instance().levelCompleted, 2);
    GameData::Save();

    EXPECT_EQ(Stored().find("coins"), std::string::npos);
    EXPECT_EQ(nlohmann::json::parse(Stored())["levelCompleted"], 2);
}

TEST_F(GameDataTest, WritingInstanceDoesNotSaveUntilSave) {
    LaunchWithStored(defaultDocument);
    auto replacement = std::make_unique<GameData>();
    replacement->levelCompleted = 9;
    // Taken before the move empties `replacement`. The address shows that the slot adopts this
    // very object and not a copy.
    GameData* raw = replacement.get();

    // The slot is empty here, as LaunchWithStored() unloaded it. Setting a record must count as
    // having one, or the next Instance() would load the stored text over it.
    GameData::SetInstance(std::move(replacement));

    EXPECT_EQ(&GameData::Instance(), raw);
    EXPECT_EQ(Stored(), defaultDocument);
    EXPECT_EQ(CountContaining(" ------ Loaded"), 0) << "the written record is not replaced by a load";
    GameData::Save();
    EXPECT_EQ(nlohmann::json::parse(Stored())["levelCompleted"], 9);
}

TEST_F(GameDataTest, ChangesInPlaceAreStoredOnlyBySave) {
    GameData::Instance().selectedFaceIndex = 3;
    // Nothing was stored at the start, so the first Instance() call wrote the defaults. The index
    // changed after that stays in memory.
    EXPECT_EQ(Stored(), defaultDocument);
    GameData::Save();
    EXPECT_EQ(nlohmann::json::parse(Stored())["selectedFaceIndex"], 3);
}

TEST_F(GameDataTest, OverrideDataReplacesAndSavesAtOnce) {
    (void)GameData::Instance();
    GameData value;
    value.isTutorial = false;
    value.hairColors[3].isUnlocked = true;

    GameData::Override_Data(value);

    EXPECT_FALSE(GameData::Instance().isTutorial);
    EXPECT_EQ(Stored(), value.ToJson().dump());
    EXPECT_EQ(logLines.back(), key + " ------ Saved \n\n " + value.ToJson().dump());
}

// Save() runs with an empty slot. If it wrote fresh defaults instead of loading first, the stored
// 4 would be overwritten with 0.
TEST_F(GameDataTest, SaveBeforeAnyReadLoadsFirst) {
    LaunchWithStored(R"({"levelCompleted":4})");
    GameData::Save();
    EXPECT_EQ(GameData::Instance().levelCompleted, 4);
    EXPECT_EQ(nlohmann::json::parse(Stored())["levelCompleted"], 4);
}

// One element more than the defaults in each array: 13 faces, 10 hair colors and 6 player entries.
// Loading fills up short arrays but must not cut long ones, and the next save has to give back the
// same text.
TEST_F(GameDataTest, LongerStoredArraysAreKept) {
    GameData stored;
    stored.playerFaces.emplace_back(true);
    stored.hairColors.emplace_back(true);
    stored.playerDetails.emplace_back(6, 7);
    LaunchWithStored(stored.ToJson().dump());

    const GameData& data = GameData::Instance();
    EXPECT_EQ(data.playerFaces.size(), 13u);
    EXPECT_EQ(data.hairColors.size(), 10u);
    ASSERT_EQ(data.playerDetails.size(), 6u);
    EXPECT_EQ(data.playerDetails[5].popularityEarned, 7);
    GameData::Save();
    EXPECT_EQ(Stored(), stored.ToJson().dump());
}

// One damaged text with the record and the log fragment expected from it.
struct DamagedCase {
    const char* name;
    std::string stored;
    // Empty (nullptr) when nothing in the text can be used, which leaves the plain defaults as the
    // expected record.
    std::function<void(GameData&)> expectedChanges; // applied to the defaults
    // Searched for inside a line, so a telling fragment is enough.
    std::string logged;                             // what the warning shows of the stored text
};

class DamagedStoredText : public GameDataTest, public ::testing::WithParamInterface<DamagedCase> {};

// A damaged text never reaches the consumers: they get a complete record (defaults where the
// text is unusable), the repaired record is stored, and the damaged text is logged on one line.
TEST_P(DamagedStoredText, GivesACompleteRecordAndIsRepairedAndLogged) {
    const DamagedCase& damaged = GetParam();
    LaunchWithStored(damaged.stored);
    GameData expected;
    // Calling an empty std::function throws, so the cases without changes skip it.
    if (damaged.expectedChanges) {
        damaged.expectedChanges(expected);
    }

    const GameData& data = GameData::Instance();

    EXPECT_EQ(data.ToJson(), expected.ToJson());
    // No Save() is called here: the load itself must store the repaired record.
    EXPECT_EQ(Stored(), expected.ToJson().dump());
    // The line must show the damaged text without a raw line break. That also leaves out the
    // "Saved" message, which contains line breaks of its own.
    EXPECT_EQ(CountLines([&](const std::string& line) {
                  return line.find(damaged.logged) != std::string::npos &&
                         line.find('\n') == std::string::npos;
              }),
              1)
        << "log:\n"
        << ::testing::PrintToString(logLines);
}

// The first cases spoil the whole text, the later ones single values whose valid neighbours must
// survive. 4294967296 is 2^32 and would wrap to 0, the default, if cut to 32 bits, so there the
// log line is what shows the detection. Face index 12 is the first one past the 12 default faces,
// numbered 0 to 11.
INSTANTIATE_TEST_SUITE_P(
    GameData, DamagedStoredText,
    ::testing::Values(
        DamagedCase{"Truncated", R"({"isTutorial":false,"levelComp)", nullptr,
                    R"({"isTutorial":false,"levelComp)"},
        DamagedCase{"Null", "null", nullptr, ": null"}, DamagedCase{"Array", "[]", nullptr, ": []"},
        DamagedCase{"Empty", "", nullptr, "Damaged, defaults used: "},
        DamagedCase{"NumberAtTop", "42", nullptr, ": 42"},
        DamagedCase{"LineBreaksAreEscaped", "{\n\"isTutorial\":", nullptr, R"({\n"isTutorial":)"},
        DamagedCase{"WrongTypedFlagKeepsTheRest", R"({"isTutorial":"no","levelCompleted":3})",
                    [](GameData& d) { d.levelCompleted = 3; }, R"({"isTutorial":"no","levelCompleted":3})"},
        DamagedCase{"NullValue", R"({"starsInstructions":null,"isTutorial":false})",
                    [](GameData& d) { d.isTutorial = false; }, R"("starsInstructions":null)"},
        DamagedCase{"FractionForAnInteger", R"({"levelCompleted":1.5,"selectedFaceIndex":2})",
                    [](GameData& d) { d.selectedFaceIndex = 2; }, R"("levelCompleted":1.5)"},
        DamagedCase{"IntegerBeyond32Bits", R"({"currentThemeIndex":4294967296})", nullptr, "4294967296"},
        DamagedCase{"NegativeBeyond32Bits", R"({"currentThemeIndex":-2147483649})", nullptr, "-2147483649"},
        DamagedCase{"ArrayOfWrongType", R"({"playerFaces":5,"levelCompleted":1})",
                    [](GameData& d) { d.levelCompleted = 1; }, R"("playerFaces":5)"},
        DamagedCase{"ShortArraysArePadded",
                    R"({"playerFaces":[{"isUnlocked":true},{"isUnlocked":true}],"hairColors":[],)"
                    R"("playerDetails":[{"stepsCovered":3,"popularityEarned":4}]})",
                    [](GameData& d) {
                        // Two faces are stored and the other ten are filled in locked. Face 0
                        // needs no change, being unlocked by default. The empty hair color list
                        // grows back to its nine defaults.
                        d.playerFaces[1].isUnlocked = true;
                        d.playerDetails[0] = PlayerDetail(3, 4);
                    },
                    R"("hairColors":[])"},
        DamagedCase{"DamagedElementsKeepTheirPositionsDefaults",
                    R"({"playerDetails":[{"stepsCovered":"x","popularityEarned":4},7,{},{},{}],)"
                    R"("playerFaces":[null,{"isUnlocked":true},{},{},{},{},{},{},{},{},{},{}]})",
                    [](GameData& d) {
                        // The unreadable steps fall back to 0 while the 4 beside them is kept. The
                        // bare 7 in the next position becomes an ordinary zero entry.
                        d.playerDetails[0].popularityEarned = 4;
                        // Face 0 is stored as null and takes the default of its own position,
                        // which is unlocked, not the locked state of the others.
                        d.playerFaces[1].isUnlocked = true;
                    },
                    R"({"stepsCovered":"x")"},
        DamagedCase{"FaceIndexPastTheFaces", R"({"selectedFaceIndex":12,"levelCompleted":2})",
                    [](GameData& d) { d.levelCompleted = 2; }, R"("selectedFaceIndex":12)"},
        DamagedCase{"NegativeFaceIndex", R"({"selectedFaceIndex":-1})", nullptr,
                    R"("selectedFaceIndex":-1)"}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

// The key holds an integer preference, not a text. It is handled like a damaged record: the
// defaults are used and replace it in the store.
TEST_F(GameDataTest, ValueOfAnotherPreferenceTypeIsDamagedToo) {
    Prefs().SetInt(key, 5);
    GameData::Unload();

    EXPECT_TRUE(GameData::Instance().isTutorial);
    EXPECT_EQ(Stored(), defaultDocument);
}

// JSON numbers such as 3.0 and 4e0 have whole values and are accepted, unlike the 1.5 among the
// damaged cases. The counters -5 and -1.0 become 0 without a warning.
TEST_F(GameDataTest, WholeNumbersInAnyFormAreKeptAndNegativeCountersReadAsZero) {
    LaunchWithStored(
        R"({"levelCompleted":3.0,"currentThemeIndex":4e0,"selectedFaceIndex":2.0,)"
        R"("playerDetails":[{"stepsCovered":-5,"popularityEarned":-1.0},{"stepsCovered":6.0},{},{},{}]})");
    const GameData& data = GameData::Instance();

    EXPECT_EQ(data.levelCompleted, 3);
    EXPECT_EQ(data.currentThemeIndex, 4);
    EXPECT_EQ(data.selectedFaceIndex, 2);
    EXPECT_EQ(data.playerDetails[0].stepsCovered, 0);
    EXPECT_EQ(data.playerDetails[0].popularityEarned, 0);
    EXPECT_EQ(data.playerDetails[1].stepsCovered, 6);
    EXPECT_EQ(CountContaining("Damaged"), 0);
}

// Two damaged launches in a row: the first copy takes the plain name, and the second finds it in
// use and gets the suffix ".1".
TEST_F(GameDataTest, EachDamagedTextIsKeptAsideWithoutOverwritingAnEarlierCopy) {
    const std::string first = "{\"isTutorial\":fal";
    const std::string second = R"({"levelCompleted":"many"})";
    LaunchWithStored(first);
    (void)GameData::Instance();
    LaunchWithStored(second);
    (void)GameData::Instance();

    EXPECT_EQ(ReadFile(dir.Path() / (key + ".damaged")), first);
    EXPECT_EQ(ReadFile(dir.Path() / (key + ".damaged.1")), second);
    // The closing quote belongs to the pattern: the log must name the file of the second copy.
    EXPECT_EQ(CountContaining(key + ".damaged.1'"), 1);
}

TEST_F(GameDataTest, AHugeDamagedTextIsLoggedOnlyByItsStart) {
    // The opening part has 14 characters and 1 << 20 is 1048576, which gives the 1048590 bytes
    // expected in the log. The object is never closed, so the text cannot be parsed.
    const std::string huge = "{\"isTutorial\":" + std::string(1 << 20, '7');
    LaunchWithStored(huge);
    (void)GameData::Instance();

    for (const std::string& line : logLines) {
        // The limit holds for the other lines too. A "Saved" line with the default document takes
        // about 885 characters, so a larger record could reach it.
        EXPECT_LT(line.size(), 1000u);
    }
    EXPECT_EQ(CountContaining("(1048590 bytes in all)"), 1);
    // Only the log is shortened; the copy on disk keeps the full text.
    EXPECT_EQ(ReadFile(dir.Path() / (key + ".damaged")), huge);
}

} // namespace
