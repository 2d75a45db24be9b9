/*
 * Appends lines to a file, opening and closing it for each one. Append holds the mutex over the
 * whole sequence: AppendLocked writes and returns an error text, empty on success, and
 * ReportLocked logs a result that differs from the last. The first append, and the one after a
 * failed write, cuts off an incomplete last line before writing.
 */
#include "engine/io/LineLog.h"

#include "engine/Log.h"
#include "engine/io/FileDescriptor.h"
#include "engine/io/Files.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace engine::io {
namespace {

// Cuts a torn last line (a crash in the middle of a write) back to the end of the last whole one.
std::string CutTornTail(int fd) {
    FileIo& layer = FileIo::Current();
    const off_t size = layer.Lseek(fd, 0, SEEK_END);
    if (size <= 0) {
        return size < 0 ? ErrorText(errno) : std::string();
    }
    constexpr off_t chunk = 4096;
    // Searches backwards in chunks: a file of 10000 bytes is read from 5904, then 1808, then 0,
    // until a line break turns up.
    for (off_t end = size; end > 0;) {
        const off_t start = end > chunk ? end - chunk : 0;
        std::string bytes(static_cast<std::size_t>(end - start), '\0');
        if (::pread(fd, bytes.data(), bytes.size(), start) != static_cast<ssize_t>(bytes.size())) {
            return ErrorText(errno);
        }
        if (const auto newline = bytes.rfind('\n'); newline != std::string::npos) {
            // One past the line break: with it at offset 99, 100 bytes stay, and a file of exactly
            // 100 needs no cut.
            const off_t whole = start + static_cast<off_t>(newline) + 1;
            return whole == size || layer.Ftruncate(fd, whole) == 0 ? std::string() : ErrorText(errno);
        }
        end = start;
    }
    // No line break at all: the whole file is one torn line.
    return layer.Ftruncate(fd, 0) == 0 ? std::string() : ErrorText(errno);
}

} // namespace

LineLog::LineLog(std::filesystem::path logFile) : file(std::move(logFile)) {}

bool LineLog::Append(std::string_view line) {
    std::lock_guard lock(mutex);
    const std::string error = AppendLocked(line);
    ReportLocked(error);
    return error.empty();
}

std::string LineLog::AppendLocked(std::string_view line) {
    if (auto error = CreateFolders(file.parent_path())) {
        return *error;
    }
    FileIo& layer = FileIo::Current();
    FileDescriptor output(layer.Open(file.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    if (!output.IsOpen()) {
        return "cannot open " + Quoted(file) + ": " + ErrorText(errno);
    }
    if (!tailChecked) {
        if (std::string error = CutTornTail(output.Get()); !error.empty()) {
            return "cannot repair " + Quoted(file) + ": " + error;
        }
        tailChecked = true;
    }
    std::string whole(line);
    whole += '\n';
    const ssize_t written = layer.Write(output.Get(), whole.data(), whole.size());
    if (written != static_cast<ssize_t>(whole.size())) {
        // A short write sets no errno, so a full disk is assumed as its cause.
        const int cause = written < 0 ? errno : ENOSPC;
        // A partly written line would glue itself to the next one: cut it off again.
        tailChecked = false;
        return "cannot write " + Quoted(file) + ": " + ErrorText(cause);
    }
    if (!output.Close()) {
        return "cannot write " + Quoted(file) + ": " + ErrorText(errno);
    }
    return {};
}

void LineLog::ReportLocked(const std::string& error) {
    // Repeats of the same error stay silent, and so does success after success, as both texts are
    // empty.
    if (error == lastError) {
        return;
    }
    if (error.empty()) {
        Log::Info("Writing to " + Quoted(file) + " works again");
    } else {
        Log::Error(error + "; lines are dropped until it works again");
    }
    lastError = error;
}

} // namespace engine::io
