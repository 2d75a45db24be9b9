/*
 * Reads JSON through light fields, each a pointer to a node plus a share of the document that owns
 * it. Parsing builds one constant document, Root points at its top, and the lookups step from
 * there to further nodes. Typed reads check the node's kind before converting. No field stores its
 * path: when a check fails, the path is found by searching the document, then put into the
 * ContentError.
 */
#include "engine/JsonField.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

// Appends the path from `node` down to `target` to `path`; false when `target` is not below it.
bool AppendPathTo(const nlohmann::json& node, const nlohmann::json* target, std::string& path) {
    // Compares addresses, not values, so two equal numbers in different places still get their own
    // paths.
    if (&node == target) {
        return true;
    }
    const size_t length = path.size();
    if (node.is_object()) {
        for (const auto& [key, child] : node.items()) {
            // The dot is left out only at the start: "arenas", then "arenas[1]", then
            // "arenas[1].spawnPoints". Below a top-level array a key follows the index, as in
            // "[0].name".
            path += length == 0 ? key : "." + key;
            if (AppendPathTo(child, target, path)) {
                return true;
            }
            // Cuts off the failed branch so the next sibling starts from the parent's path.
            path.resize(length);
        }
    } else if (node.is_array()) {
        for (size_t i = 0; i < node.size(); ++i) {
            path += "[" + std::to_string(i) + "]";
            if (AppendPathTo(node[i], target, path)) {
                return true;
            }
            path.resize(length);
        }
    }
    return false;
}

} // namespace

// `v` must be a node inside the source's document: the shared source keeps it alive, and Path
// finds it there by address.
JsonField::JsonField(std::shared_ptr<const Source> fieldSource, const nlohmann::json& v)
    : source(std::move(fieldSource)), value(&v) {}

std::string JsonField::Path() const {
    std::string path;
    AppendPathTo(source->document, value, path);
    return path;
}

void JsonField::Fail(const std::string& problem) const {
    FailAt(Path(), problem);
}

void JsonField::FailAt(const std::string& path, const std::string& problem) const {
    throw ContentError(source->file + ": " + (path.empty() ? std::string("(document)") : path) + ": " +
                       problem);
}

JsonField JsonField::Get(std::string_view key) const {
    if (!value->is_object()) {
        Fail("expected an object");
    }
    auto it = value->find(key);
    if (it == value->end()) {
        const std::string path = Path();
        // A missing member has no node to search for, so its path is the parent's path plus the
        // key, or the key alone at the top.
        FailAt(path.empty() ? std::string(key) : path + "." + std::string(key), "missing");
    }
    return JsonField(source, *it);
}

// Empty both for an absent key and for a value that is not an object, so the readers with a
// fallback return it in either case.
std::optional<JsonField> JsonField::Find(std::string_view key) const {
    if (!value->is_object()) {
        return std::nullopt;
    }
    auto it = value->find(key);
    if (it == value->end()) {
        return std::nullopt;
    }
    return JsonField(source, *it);
}

bool JsonField::Has(std::string_view key) const {
    return value->is_object() && value->contains(key);
}

JsonField JsonField::At(size_t index) const {
    if (!value->is_array()) {
        Fail("expected an array");
    }
    if (index >= value->size()) {
        // In an array of two, index 2 is reported as "arenas[2]: missing".
        FailAt(Path() + "[" + std::to_string(index) + "]", "missing");
    }
    return JsonField(source, (*value)[index]);
}

std::vector<JsonField> JsonField::Array() const {
    if (!value->is_array()) {
        Fail("expected an array");
    }
    std::vector<JsonField> items;
    items.reserve(value->size());
    for (const nlohmann::json& item : *value) {
        items.emplace_back(source, item);
    }
    return items;
}

size_t JsonField::Size() const {
    // The library's size() gives 1 for a plain value and 0 for null, so without this check those
    // would pass as counts.
    if (!value->is_array() && !value->is_object()) {
        Fail("expected an array or an object");
    }
    return value->size();
}

int JsonField::Int() const {
    // A number written as 3.0 is parsed as floating point and refused here; Float accepts both 3
    // and 3.0.
    if (!value->is_number_integer()) {
        Fail("expected a whole number");
    }
    return value->get<int>();
}

float JsonField::Float() const {
    if (!value->is_number()) {
        Fail("expected a number");
    }
    return value->get<float>();
}

bool JsonField::Bool() const {
    if (!value->is_boolean()) {
        Fail("expected true or false");
    }
    return value->get<bool>();
}

std::string JsonField::String() const {
    if (!value->is_string()) {
        Fail("expected a text");
    }
    return value->get<std::string>();
}

void JsonField::Floats(float* numbers, size_t count) const {
    // The length must match exactly, since callers pass a buffer of `count` floats and read all of
    // them.
    if (!value->is_array() || value->size() != count) {
        Fail("expected an array of " + std::to_string(count) + " numbers");
    }
    for (size_t i = 0; i < count; ++i) {
        const nlohmann::json& number = (*value)[i];
        // Good numbers are read straight from the node. Only a bad one goes through At, whose
        // field then fails with the element's own path, such as "position[1]".
        numbers[i] = number.is_number() ? number.get<float>() : At(i).Float();
    }
}

glm::vec2 JsonField::Vec2() const {
    float n[2];
    Floats(n, 2);
    return {n[0], n[1]};
}

glm::vec3 JsonField::Vec3() const {
    float n[3];
    Floats(n, 3);
    return {n[0], n[1], n[2]};
}

glm::vec4 JsonField::Vec4() const {
    float n[4];
    Floats(n, 4);
    return {n[0], n[1], n[2], n[3]};
}

std::vector<std::string> JsonField::Strings() const {
    std::vector<std::string> texts;
    // Reading through fields makes an element that is not a text fail under its own index.
    for (const JsonField& item : Array()) {
        texts.push_back(item.String());
    }
    return texts;
}

// The fallback covers only absence: a member that is present with the wrong type, null included,
// throws, as in the other overloads below.
int JsonField::Int(std::string_view key, int fallback) const {
    const auto member = Find(key);
    return member ? member->Int() : fallback;
}

float JsonField::Float(std::string_view key, float fallback) const {
    const auto member = Find(key);
    return member ? member->Float() : fallback;
}

bool JsonField::Bool(std::string_view key, bool fallback) const {
    const auto member = Find(key);
    return member ? member->Bool() : fallback;
}

std::string JsonField::String(std::string_view key, const std::string& fallback) const {
    const auto member = Find(key);
    return member ? member->String() : fallback;
}

glm::vec3 JsonField::Vec3(std::string_view key, glm::vec3 fallback) const {
    const auto member = Find(key);
    return member ? member->Vec3() : fallback;
}

JsonDocument JsonDocument::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ContentError(file.string() + ": cannot be read");
    }
    // Straight into a text of the file's size; whatever a file without a usable size holds
    // beyond that (or all of it) is copied from the stream after.
    std::error_code noSize;
    // The error-code overload does not throw; a failure here just means starting from an empty
    // text.
    const std::uintmax_t size = std::filesystem::file_size(file, noSize);
    std::string text(noSize ? 0 : static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Trims the zero bytes left when the file gave less than its reported size, as they would
    // break the parse.
    text.resize(static_cast<size_t>(in.gcount()));
    // A short read leaves the stream failed and skips this; after a full read, peek tells whether
    // more follows.
    if (in && in.peek() != std::ifstream::traits_type::eof()) {
        std::ostringstream rest;
        rest << in.rdbuf();
        text += rest.str();
    }
    return Parse(text, file.string());
}

JsonDocument JsonDocument::Parse(const std::string& text, const std::string& name) {
    JsonDocument doc;
    try {
        doc.source =
            std::make_shared<const JsonField::Source>(JsonField::Source{nlohmann::json::parse(text), name});
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors and numbers too large for a double (1e400) alike.
        throw ContentError(name + ": not valid JSON (" + e.what() + ")");
    }
    return doc;
}

// The field takes its own share of the source, so it stays valid after this JsonDocument is gone.
JsonField JsonDocument::Root() const {
    return JsonField(source, source->document);
}

} // namespace engine
