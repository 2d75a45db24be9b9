#pragma once
// Reading data files with errors that say where the problem is. A JsonField is a value of a
// loaded document together with its path ("content/gameplay.json: arenas[1].spawnPoints"),
// so every failure names the file and the field:
//
//     JsonDocument doc = JsonDocument::Load(path);
//     float time = doc.Root().Get("roundTime").Float();

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonField {
public:
    // The parsed document and the name of its file, shared by every field read from it.
    struct Source {
        nlohmann::json document;
        std::string file;
    };

    JsonField(std::shared_ptr<const Source> source, const nlohmann::json& value);

    // Member names are looked up as they are given, without a text made for the lookup.
    [[nodiscard]] JsonField Get(std::string_view key) const; // required member
    [[nodiscard]] std::optional<JsonField> Find(std::string_view key) const;
    [[nodiscard]] bool Has(std::string_view key) const;
    [[nodiscard]] JsonField At(size_t index) const;
    [[nodiscard]] std::vector<JsonField> Array() const;
    [[nodiscard]] size_t Size() const;

    [[nodiscard]] int Int() const;
    [[nodiscard]] float Float() const;
    [[nodiscard]] bool Bool() const;
    [[nodiscard]] std::string String() const;
    [[nodiscard]] glm::vec2 Vec2() const;
    [[nodiscard]] glm::vec3 Vec3() const;
    [[nodiscard]] glm::vec4 Vec4() const;
    [[nodiscard]] std::vector<std::string> Strings() const;

    // Optional members with a default.
    [[nodiscard]] int Int(std::string_view key, int fallback) const;
    [[nodiscard]] float Float(std::string_view key, float fallback) const;
    [[nodiscard]] bool Bool(std::string_view key, bool fallback) const;
    [[nodiscard]] std::string String(std::string_view key, const std::string& fallback) const;
    [[nodiscard]] glm::vec3 Vec3(std::string_view key, glm::vec3 fallback) const;

    [[nodiscard]] const nlohmann::json& Raw() const { return *value; }
    // Where the field is in its document ("arenas[1].spawnPoints"; empty for the whole document).
    // Worked out from the document when asked, so that reading a field costs no text.
    [[nodiscard]] std::string Path() const;
    [[nodiscard]] const std::string& File() const { return source->file; }

    // Throws a ContentError "<file>: <path>: <problem>".
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    [[noreturn]] void FailAt(const std::string& path, const std::string& problem) const;
    // The `count` numbers of an array field.
    void Floats(float* numbers, size_t count) const;

    std::shared_ptr<const Source> source; // keeps `value` alive
    const nlohmann::json* value;
};

class JsonDocument {
public:
    // Reads and parses the file; a missing or unparsable file throws a ContentError naming it.
    [[nodiscard]] static JsonDocument Load(const std::filesystem::path& file);
    [[nodiscard]] static JsonDocument Parse(const std::string& text, const std::string& name);

    [[nodiscard]] JsonField Root() const;

private:
    std::shared_ptr<const JsonField::Source> source;
};

} // namespace engine
