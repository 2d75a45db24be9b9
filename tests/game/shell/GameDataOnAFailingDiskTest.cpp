// The game on a disk that stops taking writes: frames go on, the record changed in memory is used,
// the failure is logged once, and the record reaches the file when the disk works again.

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "game/shell/GameData.h"
#include "support/FaultyDisk.h"
#include "support/TempDir.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

int LevelsOnDisk(const std::filesystem::path& dataDir) {
    const engine::PrefsStore stored(dataDir / "prefs.json", engine::PrefsStore::Access::ReadOnly);
    const auto record = nlohmann::json::parse(stored.GetString(GameData::Data_Key()), nullptr, false);
    return record.is_object() ? record.value("levelCompleted", -1) : -1;
}

TEST(GameDataOnAFailingDiskTest, PlayGoesOnAndTheRecordIsSavedOnceTheDiskRecovers) {
    testsupport::TempDir dir;
    std::vector<std::string> errors;
    engine::ScopedLogSink sink{[&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) {
            errors.emplace_back(line);
        }
    }};
    GameData::Unload();
    {
        engine::Engine engine({dir.Path(), 1});
        (void)GameData::Instance();
        engine.Step(1.0f / 60.0f);
        ASSERT_EQ(LevelsOnDisk(dir.Path()), 0);

        testsupport::ScopedFaultyDisk full(testsupport::FaultyDisk::Step::Write, ENOSPC);
        GameData::Instance().levelCompleted = 4;
        GameData::Save();
        for (int frame = 0; frame < 120; ++frame) {
            engine.Step(1.0f / 60.0f);
        }
        EXPECT_EQ(engine.Clock().frameCount, 121);
        EXPECT_EQ(GameData::Instance().levelCompleted, 4);
        EXPECT_EQ(LevelsOnDisk(dir.Path()), 0);
        EXPECT_EQ(errors.size(), 1u);

        full.disk.Recover();
        engine.Step(1.0f / 60.0f);
        EXPECT_EQ(LevelsOnDisk(dir.Path()), 4);
    }
    GameData::Unload();
}

} // namespace
