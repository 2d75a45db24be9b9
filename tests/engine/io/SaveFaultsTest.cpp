// A disk that fails at one step of a save: the file keeps the previous whole record, the change
// stays in memory, the failure is logged once however often the save is retried, and the change
// is written as soon as the disk works again.

#include "engine/Log.h"
#include "engine/PrefsStore.h"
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
using engine::LogLevel;
using engine::PrefsStore;
using testsupport::FaultyDisk;
using Step = FaultyDisk::Step;

struct Fault {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    Step step;
    int error;
    bool beforeTheRename; // otherwise the new record is already in place, only not yet durable
};

// In the order of a save: write a temporary file, flush and close it, rename it over the old one,
// then flush the folder. Only the two folder steps come after the rename.
const Fault faults[] = {
    {"OpenFull", Step::OpenFile, ENOSPC, true},
    {"OpenBroken", Step::OpenFile, EIO, true},
    {"WriteFull", Step::Write, ENOSPC, true},
    {"WriteBroken", Step::Write, EIO, true},
    {"ShortWriteThenFull", Step::ShortWrite, ENOSPC, true},
    {"FsyncFails", Step::FsyncFile, EIO, true},
    {"CloseFails", Step::CloseFile, EIO, true},
    {"RenameFull", Step::Rename, ENOSPC, true},
    {"RenameBroken", Step::Rename, EIO, true},
    {"FolderOpenFails", Step::OpenFolder, EIO, false},
    {"FolderFsyncFails", Step::FsyncFolder, EIO, false},
};

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads the file itself, not a store's memory. -1 stands for a missing entry and differs from the
// 1 and 2 that the test saves.
int LevelOnDisk(const fs::path& file) {
    PrefsStore::Entries entries;
    EXPECT_FALSE(PrefsStore::Decode(ReadBytes(file), entries)) << "the file is not a whole record";
    return entries.contains("level") ? entries.at("level").intValue : -1;
}

class SaveFaultsTest : public ::testing::TestWithParam<Fault> {
protected:
    testsupport::TempDir dir;
    fs::path file = dir.Path() / "prefs.json";
    std::vector<std::pair<LogLevel, std::string>> logs;
    engine::ScopedLogSink sink{
        [this](LogLevel level, std::string_view line) { logs.emplace_back(level, std::string(line)); }};

    [[nodiscard]] int Count(LogLevel level) const {
        return static_cast<int>(
            std::count_if(logs.begin(), logs.end(), [&](const auto& l) { return l.first == level; }));
    }
};

TEST_P(SaveFaultsTest, PreviousRecordStaysWholeAndTheChangeIsWrittenWhenTheDiskRecovers) {
    const Fault& fault = GetParam();
    PrefsStore store(file);
    store.SetInt("level", 1);
    store.Save();
    // Makes sure a good record exists before the disk fails; otherwise there would be nothing to
    // preserve.
    ASSERT_EQ(LevelOnDisk(file), 1);

    store.SetInt("level", 2);
    {
        testsupport::ScopedFaultyDisk failing(fault.step, fault.error);
        for (int frame = 0; frame < 5; ++frame) {
            store.Save(); // the game retries every frame
        }
        // Proves that the fault was really hit, so the checks below can't pass on a save that
        // never reached the step.
        EXPECT_GT(failing.disk.Failures(), 0);
        // A fault before the rename leaves the old value 1. After it the file already holds 2,
        // though the save still counts as failed.
        EXPECT_EQ(LevelOnDisk(file), fault.beforeTheRename ? 1 : 2);
        EXPECT_FALSE(fs::exists(dir.Path() / "prefs.json.tmp"));
        // Holds for the folder faults too: the new record is in place but not known to be durable,
        // so it has to be written again.
        EXPECT_TRUE(store.IsDirty());
        EXPECT_EQ(store.GetInt("level"), 2);
        ASSERT_EQ(Count(LogLevel::Error), 1);
        EXPECT_NE(logs.back().second.find("kept in memory"), std::string::npos) << logs.back().second;

        failing.disk.Recover();
        // Nothing is set again before this call; the change still pending from the failed saves is
        // what gets written.
        store.Save();
    }
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(LevelOnDisk(file), 2);
    // A fresh store has no memory of the change, so the 2 must come from the file.
    EXPECT_EQ(PrefsStore(file).GetInt("level"), 2);
    EXPECT_EQ(Count(LogLevel::Error), 1);
    EXPECT_EQ(Count(LogLevel::Info), 1) << "the recovery is logged once";
}

// Runs the test once per row, named after the row, so a failure shows which step and error caused
// it.
INSTANTIATE_TEST_SUITE_P(EachStep, SaveFaultsTest, ::testing::ValuesIn(faults),
                         [](const ::testing::TestParamInfo<Fault>& info) {
                             return std::string(info.param.name);
                         });

// A disk that takes only a few bytes per call is slow, not broken: the save completes.
class TrickleDisk : public engine::io::FileIo {
public:
    // Returns the short count, as write may, so the caller has to go on from where it stopped. The
    // blob's 1000 characters alone need at least 143 calls of 7 bytes.
    ssize_t Write(int fd, const void* data, std::size_t size) override {
        return FileIo::Write(fd, data, std::min<std::size_t>(size, 7));
    }
};

TEST(SaveTrickleTest, WritesThatTakeFewBytesEachStillSaveTheWholeRecord) {
    testsupport::TempDir dir;
    const fs::path file = dir.Path() / "prefs.json";
    TrickleDisk trickle;
    {
        // Covers only the save. The disk object is declared outside this block so that it outlives
        // its installation, and the check after it reads back through the normal file access.
        engine::io::ScopedFileIo installed(trickle);
        PrefsStore store(file);
        store.SetString("blob", std::string(1000, 'x'));
        store.Save();
        EXPECT_FALSE(store.IsDirty());
    }
    EXPECT_EQ(PrefsStore(file).GetString("blob"), std::string(1000, 'x'));
}

} // namespace
