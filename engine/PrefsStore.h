#pragma once
// Typed key-value preferences kept in one JSON file:
//   {"version":1,"entries":{"KEY":{"int":1},"KEY2":{"string":"..."},"KEY3":{"float":0.5}}}
//
// Values live in memory; Save writes them back only when something changed since the last write.
// Every write replaces the file atomically and durably (temporary file, fsync, rename, fsync of the
// folder), so a crash at any moment leaves either the old or the new content.
// A damaged file never stops the game: it is moved aside as <file>.damaged (.damaged.1, ... when
// earlier copies exist) and the store starts empty. A failed write is logged once and retried by
// the next Save, the changes staying in memory; nothing here throws to callers. Every file access
// goes through the I/O layer (engine/io), so tests can make the disk fail at any step.
// A store opened read-only (tools that only read) never changes anything on disk.
// Values the file cannot hold exactly (non-finite floats, text that is not UTF-8) are refused with
// a warning and leave the key as it was.
// Not thread-safe: the owner uses the store from one thread.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class PrefType { Int, Float, String };

struct PrefValue {
    PrefType type;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

class PrefsStore {
public:
    using Entries = std::map<std::string, PrefValue, std::less<>>;
    enum class Access { ReadWrite, ReadOnly };

    // Loads the file now; a missing file means an empty store.
    explicit PrefsStore(std::filesystem::path file, Access access = Access::ReadWrite);

    // The file's text for these entries.
    [[nodiscard]] static std::string Encode(const Entries& entries);
    // Fills `entries` from a file's text; returns why the text is not a preferences file, if so.
    [[nodiscard]] static std::optional<std::string> Decode(std::string_view text, Entries& entries);

    [[nodiscard]] bool HasKey(const std::string& key) const;
    // The typed getters return the default when the key is missing or holds another type.
    [[nodiscard]] int GetInt(const std::string& key, int defaultValue = 0) const;
    [[nodiscard]] float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    [[nodiscard]] std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    [[nodiscard]] std::optional<PrefValue> Get(const std::string& key) const;
    [[nodiscard]] std::vector<std::string> Keys() const; // sorted

    // Each returns false when it refused the value (see above) and left the key as it was.
    bool SetInt(const std::string& key, int value);
    bool SetFloat(const std::string& key, float value);
    bool SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes now if anything changed since the last write; on failure the changes stay dirty.
    void Save();
    [[nodiscard]] bool IsDirty() const;
    [[nodiscard]] const std::filesystem::path& File() const;

private:
    void Load();
    void SetAsideDamagedFile(const std::string& reason);
    bool Put(const std::string& key, PrefValue value);
    [[nodiscard]] const PrefValue* Find(const std::string& key, PrefType type) const;

    std::filesystem::path filePath;
    Access access;
    Entries entries;
    bool dirty = false;
    // The write failure already logged, so a caller retrying every frame does not flood the log.
    std::string lastWriteError;
};

} // namespace engine
