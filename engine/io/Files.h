#pragma once
// Whole-file reads and durable, atomic whole-file replacement through the I/O layer. Failures
// come back as one readable sentence naming the file; nothing here throws.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::io {

struct FileRead {
    enum class Status { Missing, Read, Failed };
    Status status = Status::Missing;
    std::string content;
    std::string error;
};

[[nodiscard]] FileRead ReadWholeFile(const std::filesystem::path& file);

// Writes `bytes` to `<file>.tmp`, syncs it, renames it over `file` and syncs the folder (creating
// the folder first when needed): a crash at any moment leaves the old or the new content. On
// failure the old file is untouched and the temporary file removed.
[[nodiscard]] std::optional<std::string> ReplaceFileAtomically(const std::filesystem::path& file,
                                                               std::string_view bytes);

// Creates the folder and its missing parents, syncing each parent so the new entries persist.
[[nodiscard]] std::optional<std::string> CreateFolders(const std::filesystem::path& folder);

// Moves `file` to the first free name among <file><suffix>, <file><suffix>.1, ... and returns it,
// so an earlier copy is never overwritten.
[[nodiscard]] std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                                             const std::string& suffix, std::string& error);

// Writes `bytes` to the first free name among <file><suffix>, <file><suffix>.1, ... (created
// exclusively, so an earlier copy is never overwritten) and syncs it.
[[nodiscard]] std::optional<std::filesystem::path> WriteAside(const std::filesystem::path& file,
                                                              const std::string& suffix, std::string_view bytes,
                                                              std::string& error);

[[nodiscard]] std::string Quoted(const std::filesystem::path& path);
[[nodiscard]] std::string ErrorText(int error);

} // namespace engine::io
