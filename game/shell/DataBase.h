#pragma once
// Persistence of one process-wide record under one preference key, as a compact JSON text.
//
//     class GameData : public DataManagementX::DataBase<GameData> { ... };
//     GameData::Instance().levelCompleted += 1;   // loads (or creates) the record on first read
//     GameData::Save();                           // writes the whole record under the key
//
// The record type T supplies:
//     static constexpr const char* TypeName;       // the key is "<TypeName>_PrefsKey"
//     T();                                         // the first-run defaults
//     nlohmann::ordered_json ToJson() const;       // the stored document, keys in declared order
//     static T FromJson(const nlohmann::json& object, std::vector<std::string>& repairs);
//         // defaults first, then every usable key of `object`; appends a note per value it had
//         // to replace by its default (wrong type, array too short)
//
// The store is the running engine's preference store; nothing here flushes it (the store writes
// its file itself, at the latest at the end of the frame). The record is read only on the main
// thread, so the slot needs no lock.

#include "engine/Engine.h"
#include "engine/Log.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace DataManagementX {

// Non-template helpers shared by every record type.
namespace detail {
// `pattern` with its "{0}" replaced by `typeName`.
[[nodiscard]] std::string FormatKey(std::string_view pattern, std::string_view typeName);
// The text with line breaks and other control characters escaped, so it fits one log line.
[[nodiscard]] std::string OneLine(std::string_view text);
// The notes separated by ", ".
[[nodiscard]] std::string JoinNotes(const std::vector<std::string>& notes);
// The start of the text on one line, at most a few hundred characters, with the full size when cut.
[[nodiscard]] std::string Excerpt(std::string_view text);
// Keeps the text of a damaged record before it is replaced: as the file <data dir>/<key>.damaged
// (.damaged.1, ... when earlier copies exist), or when that cannot be written, under the first
// free sibling key <key>.damaged(.N) of the store. Returns where it went, for the log.
[[nodiscard]] std::string KeepAside(engine::PrefsStore& prefs, const std::string& key,
                                    const std::string& text);
} // namespace detail

template <class T> class DataBase {
public:
    // The live record; the first read loads it from the store, or creates and saves the defaults.
    [[nodiscard]] static T& Instance() {
        if (!m_Data) {
            Load();
        }
        return *m_Data;
    }

    // Replaces the live record without saving. References taken from Instance before are no
    // longer valid afterwards; an empty pointer leaves no live record, so the next read loads.
    static void SetInstance(std::unique_ptr<T> value) { m_Data = std::move(value); }

    // Drops the live record without saving; the next read of Instance loads again, as a new
    // process would.
    static void Unload() { m_Data.reset(); }

    [[nodiscard]] static bool IsLoaded() { return m_Data != nullptr; }

    [[nodiscard]] static std::string Data_Key() { return detail::FormatKey("{0}_PrefsKey", T::TypeName); }

    // Reads the record from the store. A missing key, a text that does not parse or one that is
    // no JSON object all start from the defaults, which are saved at once, so the consumers
    // always get a complete record and the next launch finds a readable one. Values that had to
    // be replaced (wrong type, arrays shorter than the positions consumers index) are repaired
    // the same way and the repaired record is saved. The stored text is kept aside first.
    static void Load() {
        engine::PrefsStore& prefs = Prefs();
        const std::string key = Data_Key();
        if (!prefs.HasKey(key)) {
            engine::Log::Info(key + " ------ Not Found!");
            CreateDefaults();
            return;
        }
        const std::string text = prefs.GetString(key);
        const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
        if (!document.is_object()) {
            const std::string kept = detail::KeepAside(prefs, key, text);
            engine::Log::UserWarning(key + " ------ Damaged, defaults used: " + detail::Excerpt(text) + " (" +
                                     kept + ")");
            CreateDefaults();
            return;
        }
        std::vector<std::string> repairs;
        m_Data = std::make_unique<T>(T::FromJson(document, repairs));
        engine::Log::Info(key + " ------ Loaded \n\n " + prefs.GetString(key));
        if (!repairs.empty()) {
            const std::string kept = detail::KeepAside(prefs, key, text);
            engine::Log::UserWarning(key + " ------ Damaged values replaced by defaults (" +
                                     detail::Excerpt(detail::JoinNotes(repairs)) +
                                     "): " + detail::Excerpt(text) + " (" + kept + ")");
            Save();
        }
    }

    // Writes the whole live record under the key (loading it first if no record is live).
    static void Save() {
        engine::PrefsStore& prefs = Prefs();
        const std::string key = Data_Key();
        prefs.SetString(key, Instance().ToJson().dump());
        engine::Log::Info(key + " ------ Saved \n\n " + prefs.GetString(key));
    }

    // Replaces the live record and saves it at once.
    static void Override_Data(T value) {
        m_Data = std::make_unique<T>(std::move(value));
        Save();
    }

private:
    static engine::PrefsStore& Prefs() { return engine::Engine::Current().Prefs(); }

    static void CreateDefaults() {
        m_Data = std::make_unique<T>();
        Save();
    }

    // One live record per record type for the whole process: it outlives every scene (and, in
    // tests, every engine), which is what lets every consumer share the same record.
    static inline std::unique_ptr<T> m_Data;
};

} // namespace DataManagementX
