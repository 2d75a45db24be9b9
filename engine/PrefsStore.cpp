/*
 * Keeps typed preferences in a sorted map and moves them to and from a JSON file. The constructor
 * loads the file through Decode, which accepts a text as a whole or not at all. Setters check that
 * a value can be written as JSON, then go through Put, which marks the store dirty only on a real
 * change. Save encodes the whole map, replaces the file and clears the mark once that has
 * succeeded. Values that Encode could not write or Decode would refuse must therefore be stopped
 * at the setters.
 */
#include "engine/PrefsStore.h"

#include "engine/Log.h"
#include "engine/WholeNumber.h"
#include "engine/io/Files.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

namespace engine {

namespace {

using Json = nlohmann::json;
using Entries = PrefsStore::Entries;
using io::Quoted;

// Encode writes this number and Decode accepts no other, so raising it makes existing files count
// as damaged unless Decode also learns to read the old format.
constexpr int formatVersion = 1;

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

// Comparing all the fields works because the three makers above leave the unused ones at their
// defaults. Floats are compared by their bits, so changing 0.0 to -0.0 counts as a change, which
// == would miss.
bool SameValue(const PrefValue& a, const PrefValue& b) {
    return a.type == b.type && a.intValue == b.intValue &&
           std::bit_cast<std::uint32_t>(a.floatValue) == std::bit_cast<std::uint32_t>(b.floatValue) &&
           a.stringValue == b.stringValue;
}

// The JSON writer rejects text that is not UTF-8, so such text must never enter the store.
bool IsValidUtf8(const std::string& text) {
    // A trial dump is the test: with its default strict handling it throws type_error on a bad
    // byte sequence.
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
    // For 0.1f the text is "0.1", which reads as the double 0.1 and narrows back to the same
    // float, so 0.1 is written.
    std::array<char, 32> text{};
    const auto printed = std::to_chars(text.data(), text.data() + text.size(), value);
    double shortest = 0;
    std::from_chars(text.data(), printed.ptr, shortest);
    // The range is tested before the cast, since narrowing a double beyond the float range is
    // undefined. The largest float shows the case: its shortest form, 3.4028235e+38, lies slightly
    // above it as a double, so the exact value is written instead and DecodeFloat accepts it.
    const bool readsBack =
        std::abs(shortest) <= std::numeric_limits<float>::max() && static_cast<float>(shortest) == value;
    return readsBack ? shortest : static_cast<double>(value);
}

// The single member's name records the type, and DecodeValue picks its reader by that name, so the
// two must change together.
nlohmann::ordered_json EncodeValue(const PrefValue& value) {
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

} // namespace

// The ordered document keeps "version" first and the map supplies sorted keys, so equal entries
// give identical text.
std::string PrefsStore::Encode(const Entries& entries) {
    nlohmann::ordered_json document;
    document["version"] = formatVersion;
    // Created explicitly so that an empty store writes {} here; a missing or null member would be
    // refused by Decode.
    document["entries"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : entries) {
        document["entries"][key] = EncodeValue(value);
    }
    return document.dump();
}

std::optional<PrefValue> DecodeInt(const Json& number) {
    if (const auto value = WholeNumber(number)) {
        return IntValue(*value);
    }
    return std::nullopt;
}

// Takes integer literals too, so {"float":1} loads as 1.0.
std::optional<PrefValue> DecodeFloat(const Json& number) {
    if (!number.is_number()) {
        return std::nullopt;
    }
    const auto value = number.get<double>();
    // Written as a negated <= so that NaN would fail as well as numbers too large for a float,
    // such as 1e39.
    if (!(std::abs(value) <= std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return FloatValue(static_cast<float>(value));
}

// Exactly one member is required: {"int":1,"float":2} is refused because its type would be
// ambiguous. An unknown tag, or a payload that does not fit its tag, gives no value.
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

// Returns nothing on success and the reason on failure. A failure may come after some entries were
// already added, so the caller must pass a map it can throw away.
std::optional<std::string> PrefsStore::Decode(std::string_view text, Entries& entries) {
    // The last argument turns parse exceptions off; bad text yields a discarded value instead.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        return "not valid JSON";
    }
    if (!document.is_object() || document.size() != 2 || !document.contains("version") ||
        !document.contains("entries")) {
        return "expected an object with exactly \"version\" and \"entries\"";
    }
    const Json& version = document["version"];
    // An empty result also differs from the number, so a version that is not a whole number takes
    // this branch too.
    if (WholeNumber(version) != formatVersion) {
        return "unsupported version " + version.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    const Json& items = document["entries"];
    if (!items.is_object()) {
        return "\"entries\" is not an object";
    }
    // A single bad entry makes the whole file count as damaged: partial contents would be silently
    // inconsistent.
    for (const auto& [key, entry] : items.items()) {
        std::optional<PrefValue> value = DecodeValue(entry);
        if (!value) {
            return "entry \"" + key + "\" is not a valid int, float or string";
        }
        // emplace keeps an entry that is already there, so the map should come in empty.
        entries.emplace(key, std::move(*value));
    }
    return std::nullopt;
}

namespace {

bool AcceptsKey(const std::string& key) {
    if (IsValidUtf8(key)) {
        return true;
    }
    Log::Warning("Preference key refused: it is not valid UTF-8");
    return false;
}

} // namespace

PrefsStore::PrefsStore(std::filesystem::path file, Access access)
    : filePath(std::move(file)), access(access) {
    Load();
}

// A missing file is the normal first start and is not logged. No path here sets the dirty mark, so
// loading alone never leads to a write.
void PrefsStore::Load() {
    const io::FileRead read = io::ReadWholeFile(filePath);
    if (read.status == io::FileRead::Status::Missing) {
        return;
    }
    if (read.status == io::FileRead::Status::Failed) {
        Log::UserError("Cannot read preferences file " + Quoted(filePath) + ": " + read.error +
                       "; starting empty");
        return;
    }
    // Decoding into a local map keeps the store empty when the text turns out damaged halfway
    // through.
    Entries loaded;
    if (auto damage = Decode(read.content, loaded)) {
        SetAsideDamagedFile(*damage);
        return;
    }
    entries = std::move(loaded);
}

void PrefsStore::SetAsideDamagedFile(const std::string& reason) {
    const std::string what =
        "Preferences file " + Quoted(filePath) + " is damaged (" + reason + "); starting empty";
    // A read-only store must return before MoveAside, which renames the file on disk.
    if (access == Access::ReadOnly) {
        Log::Warning(what + "; left as it is");
        return;
    }
    std::string error;
    if (const auto kept = io::MoveAside(filePath, ".damaged", error)) {
        Log::UserWarning(what + ", kept it as " + Quoted(*kept));
    } else {
        Log::UserError(what + ", could not keep it aside: " + error);
    }
}

bool PrefsStore::HasKey(const std::string& key) const {
    return entries.contains(key);
}

// Returns null both for a missing key and for another type, with no conversion: after SetInt("a",
// 1), GetFloat("a", 0.5f) gives 0.5. The pointer refers into the map and lasts only until that
// entry is erased.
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

// The result means the value is now stored, so an unchanged value also returns true, but without
// marking the store dirty. A new type under an existing key counts as a change and replaces the
// old entry.
bool PrefsStore::Put(const std::string& key, PrefValue value) {
    const auto found = entries.find(key);
    if (found != entries.end() && SameValue(found->second, value)) {
        return true;
    }
    entries.insert_or_assign(key, std::move(value));
    dirty = true;
    return true;
}

bool PrefsStore::SetInt(const std::string& key, int value) {
    return AcceptsKey(key) && Put(key, IntValue(value));
}

bool PrefsStore::SetFloat(const std::string& key, float value) {
    // JSON has no infinity or NaN. The library would write null, which DecodeFloat refuses, and
    // the next load would then reject the whole file.
    if (!std::isfinite(value)) {
        Log::Warning("Preference refused: the value is not a finite number");
        return false;
    }
    return AcceptsKey(key) && Put(key, FloatValue(value));
}

bool PrefsStore::SetString(const std::string& key, const std::string& value) {
    // Once stored, such text would make the dump in Encode throw during Save.
    if (!IsValidUtf8(value)) {
        Log::Warning("Preference value refused: it is not valid UTF-8");
        return false;
    }
    return AcceptsKey(key) && Put(key, StringValue(value));
}

void PrefsStore::DeleteKey(const std::string& key) {
    // Removing an absent key changes nothing, so it must not cause a write.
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
    // In a read-only store changes remain in memory and IsDirty stays true, as the mark is cleared
    // only by a successful write.
    if (!dirty || access == Access::ReadOnly) {
        return;
    }
    // A returned value is the error text. Leaving early keeps the dirty mark, so the next Save
    // tries again.
    if (auto error = io::ReplaceFileAtomically(filePath, Encode(entries))) {
        // Once per run of failures: a caller retrying every frame must not flood the log.
        if (lastWriteError.empty()) {
            Log::UserError("Cannot save preferences to " + Quoted(filePath) + ": " + *error +
                           "; the changes are kept in memory and saved again later");
            lastWriteError = std::move(*error);
        }
        return;
    }
    // Clearing the stored error re-arms the message above: three failed saves and then a good one
    // log one error and one recovery.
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
