// The saved game record as stored under its preference key: any text gives a complete record
// whose indices are usable and whose counters are not negative, and what is saved then reads
// back as the same record.

#include "engine/Engine.h"
#include "engine/io/FileIo.h"
#include "fuzz/support/FuzzContentDir.h"
#include "game/shell/GameData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Each input saves the record; syncing those scratch files to the disk would only slow the run.
class UnsyncedFiles : public engine::io::FileIo {
public:
    int Fsync(int) override { return 0; }
};

engine::Engine& FuzzEngine() {
    static UnsyncedFiles unsynced;
    static const engine::io::ScopedFileIo installed(unsynced);
    static const auto running =
        std::make_unique<engine::Engine>(engine::EngineOptions(fuzzing::FuzzContentDir::Get().DataDir()));
    return *running;
}

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void CheckUsable(const GameData& data) {
    Check(data.selectedFaceIndex >= 0 &&
          static_cast<std::size_t>(data.selectedFaceIndex) < data.playerFaces.size());
    Check(data.playerFaces.size() >= GameData::faceCount &&
          data.hairColors.size() >= GameData::hairColorCount &&
          data.playerDetails.size() >= GameData::competitorCount);
    Check(data.levelCompleted >= 0);
    for (const PlayerDetail& detail : data.playerDetails) {
        Check(detail.stepsCovered >= 0 && detail.popularityEarned >= 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    engine::PrefsStore& prefs = FuzzEngine().Prefs();
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    prefs.DeleteAll();
    GameData::Unload();
    if (prefs.SetString(GameData::Data_Key(), text)) {
        CheckUsable(GameData::Instance());
        const std::string saved = GameData::Instance().ToJson().dump();
        GameData::Unload();
        Check(GameData::Instance().ToJson().dump() == saved);
    }
    std::vector<std::string> repairs;
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_object()) {
        CheckUsable(GameData::FromJson(document, repairs));
    }
    fuzzing::FuzzContentDir::Get().ClearData();
    return 0;
}
