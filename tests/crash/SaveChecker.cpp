/*
 * Reads the files that a killed game left behind and collects one sentence for each fault. Check
 * runs the preferences, log and set-aside checks in turn on one shared list, and CheckPrefs hands
 * the record stored inside the preferences to CheckRecord. The prefs flag, the round count and the
 * whole log lines stay in the object for the next Check to compare with, so one SaveChecker has to
 * follow a folder from run to run.
 */
#include "crash/SaveChecker.h"

#include "engine/PrefsStore.h"
#include "game/shell/GameData.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

namespace crash {
namespace {

namespace fs = std::filesystem;

// An empty file comes back as an empty string, so callers can tell it from one that cannot be
// opened.
std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

SaveChecker::SaveChecker(fs::path folder) : dataDir(std::move(folder)) {}

// The two counters are left alone, so they go on totalling across emptied folders.
void SaveChecker::Forget() {
    prefsSeen = false;
    levelCompleted = 0;
    eventsWhole.clear();
    trafficWhole.clear();
}

std::vector<std::string> SaveChecker::Check() {
    std::vector<std::string> faults;
    CheckPrefs(faults);
    CheckLineLog("events.jsonl", eventsWhole, faults);
    CheckLineLog("sdk-traffic.jsonl", trafficWhole, faults);
    CheckNothingSetAside(faults);
    return faults;
}

void SaveChecker::CheckPrefs(std::vector<std::string>& faults) {
    const auto text = ReadFile(dataDir / "prefs.json");
    // A game killed before its first save has no preferences yet, so a missing file is a fault
    // only after an earlier check has seen one.
    if (!text) {
        if (prefsSeen) {
            faults.push_back("prefs.json is gone");
        }
        return;
    }
    ++filesChecked;
    prefsSeen = true;
    engine::PrefsStore::Entries entries;
    if (const auto damage = engine::PrefsStore::Decode(*text, entries)) {
        faults.push_back("prefs.json is not a whole preferences file: " + *damage);
        return;
    }
    if (const auto record = entries.find(GameData::Data_Key()); record != entries.end()) {
        CheckRecord(record->second.stringValue, faults);
    }
}

void SaveChecker::CheckRecord(const std::string& text, std::vector<std::string>& faults) {
    // The record counts separately from the file around it: a prefs.json that holds one adds 2 to
    // the counter.
    ++filesChecked;
    // The last argument turns exceptions off; broken text gives a discarded value, which is no
    // object and ends in the fault below.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        faults.push_back("the saved record is not a JSON object");
        return;
    }
    std::vector<std::string> repairs;
    const GameData record = GameData::FromJson(document, repairs);
    if (!repairs.empty()) {
        faults.push_back("the saved record needs repairs (" + repairs.front() + ")");
    }
    if (record.levelCompleted < levelCompleted) {
        faults.push_back("the saved record went back from " + std::to_string(levelCompleted) + " to " +
                         std::to_string(record.levelCompleted) + " completed rounds");
    }
    // Stored even after a step back, so one loss is reported once and not again at every later
    // check.
    levelCompleted = record.levelCompleted;
}

// A JSON Lines log: whole lines of valid JSON, then at most one torn line without its line break;
// the whole lines of the previous check are still there, unchanged, at its start.
void SaveChecker::CheckLineLog(const std::string& name, std::string& keptWhole,
                               std::vector<std::string>& faults) {
    const auto text = ReadFile(dataDir / name);
    if (!text) {
        if (!keptWhole.empty()) {
            faults.push_back(name + " is gone");
        }
        return;
    }
    ++filesChecked;
    // For "{}", a line break and "{", rfind gives 2, wholeEnd is 3 and the size is 4, so one torn
    // line is counted. Without any line break wholeEnd is 0.
    const std::size_t wholeEnd = text->rfind('\n') == std::string::npos ? 0 : text->rfind('\n') + 1;
    tornLines += wholeEnd < text->size() ? 1 : 0;
    std::istringstream lines(text->substr(0, wholeEnd));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (!nlohmann::json::accept(line)) {
            faults.push_back(name + " line " + std::to_string(number) + " is not valid JSON");
        }
    }
    // A text shorter than keptWhole compares unequal too, so a truncated log is caught like an
    // edited one.
    if (text->compare(0, keptWhole.size(), keptWhole) != 0) {
        faults.push_back(name + " lost or changed lines it had before");
    }
    // The torn tail is left out, so a later run may drop or replace it without a fault.
    keptWhole = text->substr(0, wholeEnd);
}

// A game that found damage at its start moves the damaged text aside: that must never happen here.
void SaveChecker::CheckNothingSetAside(std::vector<std::string>& faults) {
    for (const auto& entry : fs::directory_iterator(dataDir)) {
        if (entry.path().filename().string().find(".damaged") != std::string::npos) {
            faults.push_back("the game found damage and kept " + entry.path().filename().string() + " aside");
        }
    }
}

} // namespace crash
