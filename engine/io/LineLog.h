#pragma once
// An append-only log of text lines (JSON Lines files such as the analytics log). Each line is
// written whole with one write call, so a crash leaves at most a torn last line, and that torn
// tail is cut off before the first line of the next process is appended, so a log only ever has
// whole lines followed by at most one torn one.
//
// A log that cannot be written never stops the caller: the line is dropped, the failure is
// reported once in the engine log (and once more when writing works again). Safe from any thread.

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace engine::io {

class LineLog {
public:
    explicit LineLog(std::filesystem::path file);

    // Appends `line` and a line break. Returns whether the line reached the file.
    bool Append(std::string_view line);

    [[nodiscard]] const std::filesystem::path& File() const { return file; }

private:
    [[nodiscard]] std::string AppendLocked(std::string_view line);
    void ReportLocked(const std::string& error);

    std::filesystem::path file;
    std::mutex mutex;
    bool tailChecked = false;
    std::string lastError; // the failure already reported
};

} // namespace engine::io
