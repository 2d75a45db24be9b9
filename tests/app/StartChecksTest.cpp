// What the command line refuses before anything plays: data directories that cannot hold a save,
// numbers out of range, values the store cannot keep; and what a reading tool leaves alone.

#include "support/AppTest.h"
#include "support/FileText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::RunApp;

// Counts newline characters, so a last line without its newline adds nothing: "a\nb" gives 1. A
// check for one line therefore also asks that the message end its line.
int LineCount(const std::string& output) {
    return static_cast<int>(std::count(output.begin(), output.end(), '\n'));
}

class StartChecksTest : public testsupport::AppTest {
protected:
};

TEST_F(StartChecksTest, ADataDirThatCannotHoldASaveIsRefusedWithOneLineBeforeAnythingPlays) {
    const fs::path file = dir.Path() / "a-file";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the app is started on it.
    std::ofstream(file) << "not a folder";
    struct Case {
        std::string dataDir;
        std::string why;
    };
    // Three ways to fail: the path itself is a file, its parent is a file so no folder can be made
    // there, and a folder that exists but takes no new files.
    const Case cases[] = {
        {file.string(), "is a file, not a folder"},
        {(file / "below").string(), "cannot be created"},
        {"/proc/self", "cannot be written"},
    };
    for (const Case& bad : cases) {
        // The windowed mode runs without a display here, so a complaint about the folder shows
        // that the folder is checked before a window is opened.
        for (const std::string mode : {"--headless --frames 5", "--frames 5"}) {
            SCOPED_TRACE(bad.dataDir + " " + mode);
            // env -u takes both display variables away, so no window can open on the desktop of
            // whoever runs the tests.
            const auto run = RunApp("env", "-u DISPLAY -u WAYLAND_DISPLAY '" + binary + "' " + mode +
                                               " --data-dir '" + bad.dataDir + "'");
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_EQ(LineCount(run.output), 1) << run.output;
            EXPECT_NE(run.output.find("'" + bad.dataDir + "'"), std::string::npos) << run.output;
            EXPECT_NE(run.output.find(bad.why), std::string::npos) << run.output;
        }
    }
    // The refused runs must not have overwritten or replaced the file they were pointed at.
    EXPECT_EQ(ReadFile(file), "not a folder");
}

TEST_F(StartChecksTest, NumbersOutOfRangeAreRefusedWithTheRangeInWords) {
    struct Case {
        std::string arguments;
        std::string range;
    };
    // The values sit on or past an edge: 18446744073709551616 is 2^64, one more than an unsigned
    // 64-bit number holds, and -1 would wrap round to the largest seed if it were converted
    // without a check.
    const Case cases[] = {
        {"--seed -1", "from 0 to 18446744073709551615"},
        {"--seed 18446744073709551616", "from 0 to 18446744073709551615"},
        {"--seed 1e20", "from 0 to 18446744073709551615"},
        {"--frames -4", "from 0 to 9223372036854775807"},
        {"--frames 2.5", "from 0 to 9223372036854775807"},
        {"--rounds 0", "from 1 to 2147483647"},
        {"--rounds 99999999999", "from 1 to 2147483647"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.arguments);
        const auto run = RunApp(binary, "--headless " + bad.arguments + DataDir());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(LineCount(run.output), 1) << run.output;
        EXPECT_NE(run.output.find(bad.range), std::string::npos) << run.output;
        EXPECT_LT(run.output.size(), 200u) << run.output;
    }
    // The top of the range itself must pass, so a limit that is off by one shows up here. Zero
    // frames is inside the range for --frames.
    const auto largest = RunApp(binary, "--headless --frames 0 --seed 18446744073709551615" + DataDir());
    EXPECT_EQ(largest.exitCode, 0) << largest.output;
}

TEST_F(StartChecksTest, PrefsSetRefusesValuesTheStoreCannotKeepWithExitTwo) {
    // JSON has no way to write nan or an infinity. The shell's printf turns the octal escapes into
    // the bytes FF FE, which are not valid UTF-8 text.
    for (const std::string value :
         {"--float nan", "--float inf", "--float -inf", "--string \"$(printf '\\377\\376')\""}) {
        SCOPED_TRACE(value);
        const auto run = RunApp(binary, "prefs set Key " + value + DataDir());
        EXPECT_EQ(run.exitCode, 2) << run.output;
        // The refusal must come before the store is written, so not even an empty prefs.json may
        // appear.
        EXPECT_FALSE(fs::exists(dir.Path() / "prefs.json"));
    }
}

TEST_F(StartChecksTest, ReadingToolsLeaveADamagedPrefsFileAsItIs) {
    // This is well-formed JSON, but the entry marked as an int holds a text, so the damage lies in
    // the value's type.
    const std::string damaged = R"({"version":1,"entries":{"a":{"int":"three"}}})";
    std::ofstream(dir.Path() / "prefs.json") << damaged;
    for (const std::string tool : {"prefs list", "prefs get a"}) {
        SCOPED_TRACE(tool);
        (void)RunApp(binary, tool + DataDir());
        EXPECT_EQ(ReadFile(dir.Path() / "prefs.json"), damaged);
        // One entry in the folder means that no backup, temporary or log file was left beside
        // prefs.json.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
    }
}

TEST_F(StartChecksTest, TheWindowWithoutADisplaySaysSoAndPointsToHeadless) {
    const auto run = RunApp("env", "-u DISPLAY -u WAYLAND_DISPLAY '" + binary + "' --frames 5" + DataDir());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

} // namespace
