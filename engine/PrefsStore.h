#pragma once
// Typed key-value preferences kept in one JSON file:
//   {"version":1,"entries":{"KEY":{"int":1},"KEY2":{"string":"..."},"KEY3":{"float":0.5}}}
//
// Values live in memory; Save writes them back only when something changed since the last write.
// Every write replaces the file atomically and durably (temporary file, fsync, rename, fsync of the
// folder), so a crash at any moment leaves either the old or the new content.
// A damaged file never stops the game: it is moved aside as <file>.damaged (.damaged.1, ... when
// earlier copies exist) and the store starts empty. A failed write is logged and retried by the
// next Save; nothing here throws to callers.
// Values the file cannot hold exactly (non-finite floats, text that is not UTF-8) are refused with
// a warning and leave the key as it was.
// Not thread-safe: the owner uses the store from one thread.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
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
    // Loads the file now; a missing file means an empty store.
    explicit PrefsStore(std::filesystem::path file);

    [[nodiscard]] bool HasKey(const std::string& key) const;
    // The typed getters return the default when the key is missing or holds another type.
    [[nodiscard]] int GetInt(const std::string& key, int defaultValue = 0) const;
    [[nodiscard]] float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    [[nodiscard]] std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    [[nodiscard]] std::optional<PrefValue> Get(const std::string& key) const;
    [[nodiscard]] std::vector<std::string> Keys() const; // sorted

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes now if anything changed since the last write; on failure the changes stay dirty.
    void Save();
    [[nodiscard]] bool IsDirty() const;
    [[nodiscard]] const std::filesystem::path& File() const;

private:
    void Load();
    void SetAsideDamagedFile(const std::string& reason);
    void Put(const std::string& key, PrefValue value);
    [[nodiscard]] const PrefValue* Find(const std::string& key, PrefType type) const;

    std::filesystem::path filePath;
    std::map<std::string, PrefValue, std::less<>> entries;
    bool dirty = false;
    // The write failure already logged, so a caller retrying every frame does not flood the log.
    std::string lastWriteError;
};

} // namespace engine
