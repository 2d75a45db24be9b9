// The append-only line logs: whole lines only, a torn tail cut off before the next line, and a log
// that cannot be written drops lines without ever stopping its caller.

#include "engine/io/LineLog.h"

#include "engine/Log.h"
#include "support/FaultyDisk.h"
#include "support/TempDir.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::io::LineLog;
using testsupport::FaultyDisk;

// Binary mode keeps the newline bytes as they are on disk. A file that can't be opened reads as an
// empty string.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class LineLogTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    fs::path file = dir.Path() / "events.jsonl";
    std::vector<std::string> logs;
    // Declared after logs, which it writes to, so it is removed first on destruction.
    engine::ScopedLogSink sink{[this](engine::LogLevel, std::string_view line) { logs.emplace_back(line); }};
};

TEST_F(LineLogTest, ATornLastLineFromACrashIsCutBeforeTheNextLine) {
    // Three earlier contents: a whole line followed by a torn one, a torn line alone, and an empty
    // file.
    for (const std::string& earlier :
         {std::string("{\"a\":1}\n{\"b\":"), std::string("{\"torn"), std::string()}) {
        SCOPED_TRACE(earlier);
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the log opens it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << earlier;
        LineLog log(file);
        EXPECT_TRUE(log.Append("{\"c\":3}"));
        EXPECT_TRUE(log.Append("{\"d\":4}"));
        // Keeps everything up to and including the last newline: 8 bytes in the first case, none
        // in the other two.
        const std::string whole =
            earlier.substr(0, earlier.rfind('\n') == std::string::npos ? 0 : earlier.rfind('\n') + 1);
        EXPECT_EQ(ReadBytes(file), whole + "{\"c\":3}\n{\"d\":4}\n");
    }
}

TEST_F(LineLogTest, AFailingDiskDropsLinesSaysSoOnceAndWritesAgainWhenItRecovers) {
    for (const auto step :
         {FaultyDisk::Step::OpenFile, FaultyDisk::Step::Write, FaultyDisk::Step::ShortWrite}) {
        // The file and the captured lines are shared by all three steps, so both are reset.
        fs::remove(file);
        logs.clear();
        LineLog log(file);
        ASSERT_TRUE(log.Append("{\"before\":0}"));
        {
            testsupport::ScopedFaultyDisk failing(step, ENOSPC);
            for (int line = 0; line < 10; ++line) {
                EXPECT_FALSE(log.Append("{\"lost\":" + std::to_string(line) + "}"));
            }
            EXPECT_EQ(logs.size(), 1u) << "the failure is logged once";
            failing.disk.Recover();
            // The same log object writes again without being reopened by the caller. The ten lost
            // lines are not written later.
            EXPECT_TRUE(log.Append("{\"after\":1}"));
        }
        EXPECT_EQ(logs.size(), 2u) << "the recovery is logged once";
        EXPECT_EQ(ReadBytes(file), "{\"before\":0}\n{\"after\":1}\n") << "no half line stays behind";
    }
}

TEST_F(LineLogTest, ALogThatCanNeverBeWrittenIsNoErrorForTheCaller) {
    // A plain file stands where a folder is needed, so the log's path can't be created or opened.
    std::ofstream(dir.Path() / "blocked") << "a file where the folder should be";
    LineLog log(dir.Path() / "blocked" / "events.jsonl");
    for (int line = 0; line < 100; ++line) {
        // The inner check tests that the line is reported as dropped, the outer one that nothing
        // is thrown.
        EXPECT_NO_THROW(EXPECT_FALSE(log.Append("{}")));
    }
    EXPECT_EQ(logs.size(), 1u);
}

} // namespace
