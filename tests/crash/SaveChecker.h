#pragma once
// Checks a game's data folder after the game was killed: every file must read as a state the game
// wrote whole. The checker remembers what the previous check saw, so it also finds progress that
// went back (an older record) and log lines that changed or went missing.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace crash {

class SaveChecker {
public:
    explicit SaveChecker(std::filesystem::path dataDir);

    // The faults found now, one readable sentence each; empty when every file is sound.
    [[nodiscard]] std::vector<std::string> Check();

    // The data folder was emptied: nothing earlier is expected any more.
    void Forget();

    [[nodiscard]] std::int64_t FilesChecked() const { return filesChecked; }
    [[nodiscard]] std::int64_t TornLines() const { return tornLines; }

private:
    void CheckPrefs(std::vector<std::string>& faults);
    void CheckRecord(const std::string& text, std::vector<std::string>& faults);
    void CheckLineLog(const std::string& name, std::string& keptWhole, std::vector<std::string>& faults);
    void CheckNothingSetAside(std::vector<std::string>& faults);

    std::filesystem::path dataDir;
    bool prefsSeen = false;
    int levelCompleted = 0;
    std::string eventsWhole;  // the whole lines of events.jsonl at the previous check
    std::string trafficWhole; // the whole lines of sdk-traffic.jsonl at the previous check
    std::int64_t filesChecked = 0;
    std::int64_t tornLines = 0;
};

} // namespace crash
