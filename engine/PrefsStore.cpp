#include "engine/PrefsStore.h"

#include "engine/Log.h"

#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fcntl.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace engine {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Entries = std::map<std::string, PrefValue, std::less<>>;

constexpr int kFormatVersion = 1;

// ---- Plain file access ------------------------------------------------------------------------

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : fd(descriptor) {}
    ~FileDescriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    [[nodiscard]] int Get() const { return fd; }
    [[nodiscard]] bool IsOpen() const { return fd >= 0; }
    // Closes now so that a failing close (possible on network file systems) can be reported.
    [[nodiscard]] bool Close() {
        const int closing = std::exchange(fd, -1);
        return ::close(closing) == 0;
    }

private:
    int fd;
};

std::string LastErrorText() {
    return std::error_code(errno, std::generic_category()).message();
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

struct FileRead {
    enum class Status { Missing, Read, Failed };
    Status status = Status::Missing;
    std::string content;
    std::string error;
};

FileRead ReadWholeFile(const fs::path& file) {
    FileDescriptor input(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!input.IsOpen()) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return {};
        }
        return {FileRead::Status::Failed, {}, LastErrorText()};
    }
    FileRead read{FileRead::Status::Read, {}, {}};
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const ssize_t count = ::read(input.Get(), buffer.data(), buffer.size());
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

std::optional<std::string> WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return LastErrorText();
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return std::nullopt;
}

std::optional<std::string> WriteAndSync(const fs::path& file, std::string_view bytes) {
    FileDescriptor output(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!output.IsOpen()) {
        return "cannot create " + Quoted(file) + ": " + LastErrorText();
    }
    if (auto error = WriteAll(output.Get(), bytes)) {
        return "cannot write " + Quoted(file) + ": " + *error;
    }
    if (::fsync(output.Get()) != 0 || !output.Close()) {
        return "cannot flush " + Quoted(file) + ": " + LastErrorText();
    }
    return std::nullopt;
}

// Makes a rename or a newly created entry inside the folder survive a power loss.
std::optional<std::string> SyncFolder(const fs::path& folder) {
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.IsOpen()) {
        return "cannot open folder " + Quoted(folder) + ": " + LastErrorText();
    }
    // Some file systems cannot sync a folder at all (EINVAL); there is nothing more to do then.
    if (::fsync(directory.Get()) != 0 && errno != EINVAL) {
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

std::optional<std::string> CreateFolder(const fs::path& folder) {
    std::error_code error;
    if (!fs::create_directories(folder, error)) {
        if (error) {
            return "cannot create folder " + Quoted(folder) + ": " + error.message();
        }
        return std::nullopt;
    }
    // A new folder is itself an entry of its parent, which must be synced for it to persist.
    return SyncFolder(FolderOf(fs::absolute(folder, error)));
}

// Either the old file stays in place or the complete new one replaces it.
std::optional<std::string> ReplaceFileAtomically(const fs::path& file, std::string_view bytes) {
    const fs::path folder = FolderOf(file);
    if (auto error = CreateFolder(folder)) {
        return error;
    }
    const fs::path temporary = WithSuffix(file, ".tmp");
    auto error = WriteAndSync(temporary, bytes);
    if (!error && ::rename(temporary.c_str(), file.c_str()) != 0) {
        error = "cannot rename " + Quoted(temporary) + ": " + LastErrorText();
    }
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return error;
    }
    return SyncFolder(folder);
}

// Finds the first free name among <file>.damaged, <file>.damaged.1, ... and moves the file there.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    for (int copy = 0;; ++copy) {
        const fs::path kept = WithSuffix(file, copy == 0 ? ".damaged" : ".damaged." + std::to_string(copy));
        std::error_code status;
        if (fs::exists(fs::symlink_status(kept, status))) {
            continue;
        }
        fs::rename(file, kept, status);
        if (status) {
            error = status.message();
            return std::nullopt;
        }
        return kept;
    }
}

// ---- Values and the JSON document ------------------------------------------------------------

PrefValue IntValue(int number) {
    PrefValue value{};
    value.type = PrefType::Int;
    value.intValue = number;
    return value;
}

PrefValue FloatValue(float number) {
    PrefValue value{};
    value.type = PrefType::Float;
    value.floatValue = number;
    return value;
}

PrefValue StringValue(std::string text) {
    PrefValue value{};
    value.type = PrefType::String;
    value.stringValue = std::move(text);
    return value;
}

bool SameValue(const PrefValue& a, const PrefValue& b) {
    return a.type == b.type && a.intValue == b.intValue &&
           std::bit_cast<std::uint32_t>(a.floatValue) == std::bit_cast<std::uint32_t>(b.floatValue) &&
           a.stringValue == b.stringValue;
}

// The JSON writer rejects text that is not UTF-8, so such text must never enter the store.
bool IsValidUtf8(const std::string& text) {
    try {
        (void)Json(text).dump();
        return true;
    } catch (const Json::type_error&) {
        return false;
    }
}

// The float's shortest decimal form ("0.1" rather than "0.10000000149011612") when reading it back
// through a double gives the same float; otherwise the exact double value of the float.
double JsonNumberFor(float value) {
    std::array<char, 32> text{};
    const auto printed = std::to_chars(text.data(), text.data() + text.size(), value);
    double shortest = 0;
    std::from_chars(text.data(), printed.ptr, shortest);
    const bool readsBack =
        std::abs(shortest) <= std::numeric_limits<float>::max() && static_cast<float>(shortest) == value;
    return readsBack ? shortest : static_cast<double>(value);
}

nlohmann::ordered_json Encode(const PrefValue& value) {
    switch (value.type) {
    case PrefType::Int:
        return {{"int", value.intValue}};
    case PrefType::Float:
        return {{"float", JsonNumberFor(value.floatValue)}};
    case PrefType::String:
        return {{"string", value.stringValue}};
    }
    return {};
}

std::string Serialize(const Entries& entries) {
    nlohmann::ordered_json document;
    document["version"] = kFormatVersion;
    document["entries"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : entries) {
        document["entries"][key] = Encode(value);
    }
    return document.dump();
}

std::optional<PrefValue> DecodeInt(const Json& number) {
    if (number.is_number_unsigned()) {
        const auto value = number.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return IntValue(static_cast<int>(value));
        }
    } else if (number.is_number_integer()) {
        const auto value = number.get<std::int64_t>();
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            return IntValue(static_cast<int>(value));
        }
    }
    return std::nullopt;
}

std::optional<PrefValue> DecodeFloat(const Json& number) {
    if (!number.is_number()) {
        return std::nullopt;
    }
    const auto value = number.get<double>();
    if (!(std::abs(value) <= std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return FloatValue(static_cast<float>(value));
}

std::optional<PrefValue> DecodeValue(const Json& entry) {
    if (!entry.is_object() || entry.size() != 1) {
        return std::nullopt;
    }
    const auto& tag = entry.begin().key();
    const Json& payload = entry.begin().value();
    if (tag == "int") {
        return DecodeInt(payload);
    }
    if (tag == "float") {
        return DecodeFloat(payload);
    }
    if (tag == "string" && payload.is_string()) {
        return StringValue(payload.get<std::string>());
    }
    return std::nullopt;
}

// Returns why the document is not a preferences file, or nothing when it is one. A single bad
// entry makes the whole file count as damaged: partial contents would be silently inconsistent.
std::optional<std::string> Decode(const Json& document, Entries& entries) {
    if (document.is_discarded()) {
        return "not valid JSON";
    }
    if (!document.is_object() || document.size() != 2 || !document.contains("version") ||
        !document.contains("entries")) {
        return "expected an object with exactly \"version\" and \"entries\"";
    }
    const Json& version = document["version"];
    if (!version.is_number_integer() || version.get<std::int64_t>() != kFormatVersion) {
        return "unsupported version " + version.dump();
    }
    const Json& items = document["entries"];
    if (!items.is_object()) {
        return "\"entries\" is not an object";
    }
    for (const auto& [key, entry] : items.items()) {
        std::optional<PrefValue> value = DecodeValue(entry);
        if (!value) {
            return "entry \"" + key + "\" is not a valid int, float or string";
        }
        entries.emplace(key, std::move(*value));
    }
    return std::nullopt;
}

bool AcceptsKey(const std::string& key) {
    if (IsValidUtf8(key)) {
        return true;
    }
    Log::Warning("Preference key refused: it is not valid UTF-8");
    return false;
}

} // namespace

PrefsStore::PrefsStore(std::filesystem::path file) : filePath(std::move(file)) {
    Load();
}

void PrefsStore::Load() {
    const FileRead read = ReadWholeFile(filePath);
    if (read.status == FileRead::Status::Missing) {
        return;
    }
    if (read.status == FileRead::Status::Failed) {
        Log::UserError("Cannot read preferences file " + Quoted(filePath) + ": " + read.error +
                       "; starting empty");
        return;
    }
    Entries loaded;
    if (auto damage = Decode(Json::parse(read.content, nullptr, false), loaded)) {
        SetAsideDamagedFile(*damage);
        return;
    }
    entries = std::move(loaded);
}

void PrefsStore::SetAsideDamagedFile(const std::string& reason) {
    const std::string what =
        "Preferences file " + Quoted(filePath) + " is damaged (" + reason + "); starting empty";
    std::string error;
    if (const auto kept = MoveAside(filePath, error)) {
        Log::UserWarning(what + ", kept it as " + Quoted(*kept));
    } else {
        Log::UserError(what + ", could not keep it aside: " + error);
    }
}

bool PrefsStore::HasKey(const std::string& key) const {
    return entries.contains(key);
}

const PrefValue* PrefsStore::Find(const std::string& key, PrefType type) const {
    const auto found = entries.find(key);
    return found != entries.end() && found->second.type == type ? &found->second : nullptr;
}

int PrefsStore::GetInt(const std::string& key, int defaultValue) const {
    const PrefValue* value = Find(key, PrefType::Int);
    return value ? value->intValue : defaultValue;
}

float PrefsStore::GetFloat(const std::string& key, float defaultValue) const {
    const PrefValue* value = Find(key, PrefType::Float);
    return value ? value->floatValue : defaultValue;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const PrefValue* value = Find(key, PrefType::String);
    return value ? value->stringValue : defaultValue;
}

std::optional<PrefValue> PrefsStore::Get(const std::string& key) const {
    const auto found = entries.find(key);
    if (found == entries.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::vector<std::string> PrefsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    for (const auto& entry : entries) {
        keys.push_back(entry.first);
    }
    return keys;
}

void PrefsStore::Put(const std::string& key, PrefValue value) {
    const auto found = entries.find(key);
    if (found != entries.end() && SameValue(found->second, value)) {
        return;
    }
    entries.insert_or_assign(key, std::move(value));
    dirty = true;
}

void PrefsStore::SetInt(const std::string& key, int value) {
    if (AcceptsKey(key)) {
        Put(key, IntValue(value));
    }
}

void PrefsStore::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("Preference \"" + key + "\" refused: the value is not a finite number");
        return;
    }
    if (AcceptsKey(key)) {
        Put(key, FloatValue(value));
    }
}

void PrefsStore::SetString(const std::string& key, const std::string& value) {
    if (!IsValidUtf8(value)) {
        Log::Warning("Preference value refused: it is not valid UTF-8");
        return;
    }
    if (AcceptsKey(key)) {
        Put(key, StringValue(value));
    }
}

void PrefsStore::DeleteKey(const std::string& key) {
    if (entries.erase(key) > 0) {
        dirty = true;
    }
}

void PrefsStore::DeleteAll() {
    if (!entries.empty()) {
        entries.clear();
        dirty = true;
    }
}

void PrefsStore::Save() {
    if (!dirty) {
        return;
    }
    if (auto error = ReplaceFileAtomically(filePath, Serialize(entries))) {
        if (*error != lastWriteError) {
            Log::UserError("Cannot save preferences to " + Quoted(filePath) + ": " + *error +
                           "; the changes are kept in memory and saved again later");
            lastWriteError = std::move(*error);
        }
        return;
    }
    if (!lastWriteError.empty()) {
        Log::UserInfo("Preferences saved to " + Quoted(filePath) + " again");
        lastWriteError.clear();
    }
    dirty = false;
}

bool PrefsStore::IsDirty() const {
    return dirty;
}

const std::filesystem::path& PrefsStore::File() const {
    return filePath;
}

} // namespace engine
