/*
 * Reads whole files, and writes or moves them so that a change is synced before success is
 * reported. ReplaceFileAtomically and WriteAside share WriteAndSync for the bytes and SyncFolder
 * for the name, since a name is stored in its folder and not in the file. Helpers that return an
 * optional text give no value on success and the error otherwise. Opening, writing and renaming go
 * through FileIo::Current, while the checks for existing entries ask std::filesystem.
 */
#include "engine/io/Files.h"

#include "engine/io/FileDescriptor.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <system_error>

namespace engine::io {
namespace {

namespace fs = std::filesystem;

std::string LastErrorText() {
    return ErrorText(errno);
}

// Write may take fewer bytes than asked: of 10000 bytes with 4096 taken, the loop goes on with the
// other 5904. An interrupted call is repeated.
std::optional<std::string> WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = FileIo::Current().Write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return LastErrorText();
        }
        // Zero bytes written without an error could repeat forever, so it counts as an I/O error.
        if (count == 0) {
            return ErrorText(EIO);
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return std::nullopt;
}

std::optional<std::string> WriteAndSync(FileDescriptor& output, const fs::path& file, std::string_view bytes) {
    if (auto error = WriteAll(output.Get(), bytes)) {
        return "cannot write " + Quoted(file) + ": " + *error;
    }
    // Synced before closing, as a close alone does not force the data to disk. A failed close is
    // not retried: Close has already given up the descriptor.
    if (FileIo::Current().Fsync(output.Get()) != 0 || !output.Close()) {
        return "cannot flush " + Quoted(file) + ": " + LastErrorText();
    }
    return std::nullopt;
}

// Makes a rename or a newly created entry inside the folder survive a power loss.
std::optional<std::string> SyncFolder(const fs::path& folder) {
    FileDescriptor directory(FileIo::Current().Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (!directory.IsOpen()) {
        return "cannot open folder " + Quoted(folder) + ": " + LastErrorText();
    }
    // Some file systems cannot sync a folder at all (EINVAL); there is nothing more to do then.
    if (FileIo::Current().Fsync(directory.Get()) != 0 && errno != EINVAL) {
        return "cannot flush folder " + Quoted(folder) + ": " + LastErrorText();
    }
    return std::nullopt;
}

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

fs::path WithSuffix(fs::path file, const std::string& suffix) {
    file += suffix;
    return file;
}

// For a.json and .bad, copy 0 gives a.json.bad and copy 1 gives a.json.bad.1.
fs::path CopyName(const fs::path& file, const std::string& suffix, int copy) {
    return WithSuffix(file, copy == 0 ? suffix : suffix + "." + std::to_string(copy));
}

} // namespace

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

std::string ErrorText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

FileRead ReadWholeFile(const fs::path& file) {
    FileDescriptor input(FileIo::Current().Open(file.c_str(), O_RDONLY | O_CLOEXEC, 0));
    if (!input.IsOpen()) {
        // No such file, or a plain file where a folder is expected, gives the default status
        // Missing, kept apart from a Failed read of a file that may well exist.
        if (errno == ENOENT || errno == ENOTDIR) {
            return {};
        }
        return {FileRead::Status::Failed, {}, LastErrorText()};
    }
    FileRead read{FileRead::Status::Read, {}, {}};
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const ssize_t count = FileIo::Current().Read(input.Get(), buffer.data(), buffer.size());
        if (count == 0) {
            return read;
        }
        if (count < 0 && errno != EINTR) {
            return {FileRead::Status::Failed, {}, LastErrorText()};
        }
        if (count > 0) {
            read.content.append(buffer.data(), static_cast<std::size_t>(count));
        }
    }
}

// Works from the top down by recursion: for /data/a/b with /data present it makes a and syncs
// /data, then makes b and syncs /data/a.
std::optional<std::string> CreateFolders(const fs::path& folder) {
    std::error_code status;
    if (folder.empty() || fs::is_directory(folder, status)) {
        return std::nullopt;
    }
    const fs::path absolute = fs::absolute(folder, status).lexically_normal();
    // A root has no relative part and stands as its own parent, which ends the recursion.
    const fs::path parent = absolute.has_relative_path() ? absolute.parent_path() : absolute;
    if (parent != absolute) {
        if (auto error = CreateFolders(parent)) {
            return error;
        }
    }
    if (FileIo::Current().Mkdir(absolute.c_str(), 0755) != 0 && errno != EEXIST) {
        return "cannot create folder " + Quoted(folder) + ": " + LastErrorText();
    }
    // Mkdir's EEXIST is accepted because another process may have just made the folder, but a
    // plain file of that name gives it too.
    if (!fs::is_directory(absolute, status)) {
        return "cannot create folder " + Quoted(folder) + ": " + ErrorText(ENOTDIR);
    }
    // A new folder is itself an entry of its parent, which must be synced for it to persist.
    return SyncFolder(parent);
}

std::optional<std::string> ReplaceFileAtomically(const fs::path& file, std::string_view bytes) {
    const fs::path folder = FolderOf(file);
    if (auto error = CreateFolders(folder)) {
        return error;
    }
    // In the same folder as the target, so the rename stays within one folder; a leftover from an
    // earlier crash is truncated on opening.
    const fs::path temporary = WithSuffix(file, ".tmp");
    FileDescriptor output(
        FileIo::Current().Open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!output.IsOpen()) {
        return "cannot create " + Quoted(temporary) + ": " + LastErrorText();
    }
    auto error = WriteAndSync(output, temporary, bytes);
    if (!error && FileIo::Current().Rename(temporary.c_str(), file.c_str()) != 0) {
        error = "cannot rename " + Quoted(temporary) + ": " + LastErrorText();
    }
    if (error) {
        FileIo::Current().Unlink(temporary.c_str());
        return error;
    }
    return SyncFolder(folder);
}

std::optional<fs::path> MoveAside(const fs::path& file, const std::string& suffix, std::string& error) {
    for (int copy = 0;; ++copy) {
        const fs::path kept = CopyName(file, suffix, copy);
        std::error_code status;
        // Rename would replace an existing target, so taken names are skipped; symlink_status also
        // sees a link whose target is gone.
        if (fs::exists(fs::symlink_status(kept, status))) {
            continue;
        }
        if (FileIo::Current().Rename(file.c_str(), kept.c_str()) != 0) {
            error = LastErrorText();
            return std::nullopt;
        }
        if (auto synced = SyncFolder(FolderOf(file))) {
            error = *synced;
            return std::nullopt;
        }
        return kept;
    }
}

std::optional<fs::path> WriteAside(const fs::path& file, const std::string& suffix, std::string_view bytes,
                                   std::string& error) {
    if (auto created = CreateFolders(FolderOf(file))) {
        error = *created;
        return std::nullopt;
    }
    for (int copy = 0;; ++copy) {
        const fs::path kept = CopyName(file, suffix, copy);
        FileDescriptor output(
            FileIo::Current().Open(kept.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
        // O_EXCL makes the test for a free name and the creation one step. EEXIST alone moves on
        // to the next name; another error ends the search.
        if (!output.IsOpen() && errno == EEXIST) {
            continue;
        }
        if (!output.IsOpen()) {
            error = "cannot create " + Quoted(kept) + ": " + LastErrorText();
            return std::nullopt;
        }
        if (auto written = WriteAndSync(output, kept, bytes)) {
            error = *written;
            // Removes the partial copy so it is not mistaken for a complete one.
            FileIo::Current().Unlink(kept.c_str());
            return std::nullopt;
        }
        if (auto synced = SyncFolder(FolderOf(file))) {
            error = *synced;
            return std::nullopt;
        }
        return kept;
    }
}

} // namespace engine::io
