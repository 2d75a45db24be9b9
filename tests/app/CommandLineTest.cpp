// The outfit-arena command line as a user runs it: headless runs, the prefs tool, bad input.

#include "support/AppTest.h"
#include "support/FileText.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::RunApp;

// Compared as text, so the key order, the spacing and the number of list entries all matter. Only
// the first face and the first hair colour start unlocked.
const std::string defaultRecord =
    R"({"isTutorial":true,"playGameInstructions":true,"starsInstructions":true,"levelCompleted":0,)"
    R"("currentThemeIndex":0,"selectedFaceIndex":0,"currentEnvironmentIndex":0,"playerFaces":[{"isUnlocked":true},)"
    R"({"isUnlocked":false},{"isUnlocked":false},{"isUnlocked":false},{"isUnlocked":false},{"isUnlocked":false},)"
    R"({"isUnlocked":false},{"isUnlocked":false},{"isUnlocked":false},{"isUnlocked":false},{"isUnlocked":false},)"
    R"({"isUnlocked":false}],"hairColors":[{"isUnlocked":true},{"isUnlocked":false},{"isUnlocked":false},)"
    R"({"isUnlocked":false},{"isUnlocked":false},{"isUnlocked":false},{"isUnlocked":false},{"isUnlocked":false},)"
    R"({"isUnlocked":false}],"playerDetails":[{"stepsCovered":0,"popularityEarned":0},)"
    R"({"stepsCovered":0,"popularityEarned":0},{"stepsCovered":0,"popularityEarned":0},)"
    R"({"stepsCovered":0,"popularityEarned":0},{"stepsCovered":0,"popularityEarned":0}]})";

// Each test works on the fixture's data directory, which DataDir() adds to the command line, so
// one run can read what an earlier run saved.
class CommandLineTest : public testsupport::AppTest {
protected:
    // One frame is enough: the run reads the saved record at launch.
    void PlayUntilTheRecordIsRead() const {
        const auto run = RunApp(binary, "--headless --frames 1" + DataDir());
        // ASSERT_EQ needs a void function and returns from this helper only; the calling test
        // still goes on to its own checks.
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }

    [[nodiscard]] std::string StoredRecord() const {
        // The tool ends the value with a line break, which is why the tests compare with
        // defaultRecord plus "\n".
        return RunApp(binary, "prefs get GameData_PrefsKey" + DataDir(), false).output;
    }
};

TEST_F(CommandLineTest, AFreshDataDirGetsTheDefaultRecord) {
    PlayUntilTheRecordIsRead();
    EXPECT_EQ(StoredRecord(), defaultRecord + "\n");
}

TEST_F(CommandLineTest, DamagedSavesEndInTheDefaultRecordWithTheDamageKept) {
    struct Case {
        const char* name;
        std::string prefsFile;
    };
    // The damage sits at three depths: the prefs file itself is not valid JSON, the file is valid
    // but the record's text inside it is cut off, and the entry is a number where a string is
    // expected.
    const Case cases[] = {
        {"truncated file", R"({"version":1,"entries":{"GameData_PrefsKey":{"string":"{\"isTut)"},
        {"damaged record",
         R"({"version":1,"entries":{"GameData_PrefsKey":{"string":"{\"isTutorial\":tr"}}})"},
        {"record of another type", R"({"version":1,"entries":{"GameData_PrefsKey":{"int":7}}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an empty directory; otherwise a prefs.json.damaged left by an
        // earlier case would still be there.
        fs::remove_all(dir.Path());
        fs::create_directories(dir.Path());
        // The temporary stream is closed at the end of this statement, so the whole file is on
        // disk before the app starts.
        std::ofstream(dir.Path() / "prefs.json", std::ios::binary) << c.prefsFile;
        const auto run = RunApp(binary, "--headless --frames 1" + DataDir());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(StoredRecord(), defaultRecord + "\n");
        // The damage may survive in either of two ways: as an exact copy of the file beside the
        // new one, or as a log line naming the key. The existence check comes first so that
        // ReadFile is not asked for a file that is not there.
        const bool fileKept = fs::exists(dir.Path() / "prefs.json.damaged") &&
                              ReadFile(dir.Path() / "prefs.json.damaged") == c.prefsFile;
        const bool textLogged = run.output.find("GameData_PrefsKey") != std::string::npos;
        EXPECT_TRUE(fileKept || textLogged) << run.output;
    }
}

TEST_F(CommandLineTest, PrefsToolSetsGetsListsAndDeletes) {
    // Each set is a separate process, so the values read back below must have gone through the
    // file.
    ASSERT_EQ(RunApp(binary, "prefs set Name --string 'Ada Lovelace'" + DataDir()).exitCode, 0);
    ASSERT_EQ(RunApp(binary, "prefs set Count --int -3" + DataDir()).exitCode, 0);
    ASSERT_EQ(RunApp(binary, "prefs set Volume --float 0.1" + DataDir()).exitCode, 0);
    EXPECT_EQ(RunApp(binary, "prefs get Name" + DataDir(), false).output, "Ada Lovelace\n");
    EXPECT_EQ(RunApp(binary, "prefs get Count" + DataDir(), false).output, "-3\n");
    EXPECT_EQ(RunApp(binary, "prefs get Volume" + DataDir(), false).output, "0.1\n");
    // The list is sorted by name, not by time of setting: Count was set second but comes first.
    // Name, type and value are separated by tabs.
    EXPECT_EQ(RunApp(binary, "prefs list" + DataDir(), false).output,
              "Count\tint\t-3\nName\tstring\tAda Lovelace\nVolume\tfloat\t0.1\n");
    ASSERT_EQ(RunApp(binary, "prefs delete Count" + DataDir()).exitCode, 0);
    // A deleted key is an error for get, reported through exit code 1 rather than an empty value.
    EXPECT_EQ(RunApp(binary, "prefs get Count" + DataDir()).exitCode, 1);
}

TEST_F(CommandLineTest, BadInputGetsOneLineAndANonZeroExit) {
    // Covers an unknown flag, values that do not parse or are out of range, incomplete or
    // contradictory prefs commands, a missing key, and scene choices a headless run refuses.
    for (const char* arguments :
         {"--bogus", "--seed nope --headless", "--frames -4 --headless", "prefs set X",
          "prefs set X --int 1 --string y", "prefs get", "prefs get Missing", "--headless --scene Gameplay",
          "--headless --scene TestAds --rounds 1"}) {
        SCOPED_TRACE(arguments);
        const auto run = RunApp(binary, std::string(arguments) + DataDir());
        EXPECT_NE(run.exitCode, 0);
        // One line break means one message, with no usage text or second error after it.
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
}

TEST_F(CommandLineTest, ABadSdkConfigIsRefusedWithOneLineNamingTheKeyAndExitTwo) {
    const auto file = dir.Path() / "world.json";
    // "soon" stands where a time in seconds belongs. The message must give the full path to the
    // value, including the index of the list entry.
    std::ofstream(file) << R"({"network":{"online":true,"changes":[{"at":"soon"}]}})";
    // Both a headless run and a window run must refuse the file, with the same exit code.
    for (const char* mode : {"--headless", "--frames 1"}) {
        SCOPED_TRACE(mode);
        const auto run =
            RunApp(binary, std::string(mode) + " --sdk-config '" + file.string() + "'" + DataDir());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
        EXPECT_NE(run.output.find("network.changes[0].at"), std::string::npos) << run.output;
    }
}

TEST_F(CommandLineTest, TheEngineLogPrintsOnlyWhenTheStoredLogsFlagIsOne) {
    const std::string recordLine = "GameData_PrefsKey ------ Loaded";
    // The quiet run has to come first, because the flag is stored in the data directory and would
    // affect each later run there.
    const auto quiet = RunApp(binary, "--headless --frames 1" + DataDir());
    ASSERT_EQ(quiet.exitCode, 0);
    // Without the flag a short run prints nothing at all, not even the line about the loaded
    // record.
    EXPECT_EQ(quiet.output, "");
    ASSERT_EQ(RunApp(binary, "prefs set UseLogs --int 1" + DataDir()).exitCode, 0);
    const auto logged = RunApp(binary, "--headless --frames 1" + DataDir());
    EXPECT_NE(logged.output.find(recordLine), std::string::npos) << logged.output;
}

} // namespace
