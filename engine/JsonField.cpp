#include "engine/JsonField.h"

#include <fstream>
#include <sstream>

namespace engine {

JsonField::JsonField(std::shared_ptr<const nlohmann::json> doc, const nlohmann::json& v, std::string fileName,
                     std::string fieldPath)
    : document(std::move(doc)), value(&v), file(std::move(fileName)), path(std::move(fieldPath)) {}

void JsonField::Fail(const std::string& problem) const {
    throw ContentError(file + ": " + (path.empty() ? std::string("(document)") : path) + ": " + problem);
}

JsonField JsonField::Get(const std::string& key) const {
    if (!value->is_object()) {
        Fail("expected an object");
    }
    auto it = value->find(key);
    const std::string childPath = path.empty() ? key : path + "." + key;
    if (it == value->end()) {
        JsonField(document, *value, file, childPath).Fail("missing");
    }
    return JsonField(document, *it, file, childPath);
}

std::optional<JsonField> JsonField::Find(const std::string& key) const {
    if (!Has(key)) {
        return std::nullopt;
    }
    return Get(key);
}

bool JsonField::Has(const std::string& key) const {
    return value->is_object() && value->contains(key);
}

JsonField JsonField::At(size_t index) const {
    if (!value->is_array()) {
        Fail("expected an array");
    }
    const std::string childPath = path + "[" + std::to_string(index) + "]";
    if (index >= value->size()) {
        JsonField(document, *value, file, childPath).Fail("missing");
    }
    return JsonField(document, (*value)[index], file, childPath);
}

std::vector<JsonField> JsonField::Array() const {
    if (!value->is_array()) {
        Fail("expected an array");
    }
    std::vector<JsonField> items;
    items.reserve(value->size());
    for (size_t i = 0; i < value->size(); ++i) {
        items.push_back(At(i));
    }
    return items;
}

size_t JsonField::Size() const {
    if (!value->is_array() && !value->is_object()) {
        Fail("expected an array or an object");
    }
    return value->size();
}

int JsonField::Int() const {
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

std::vector<float> JsonField::Floats(size_t count) const {
    if (!value->is_array() || value->size() != count) {
        Fail("expected an array of " + std::to_string(count) + " numbers");
    }
    std::vector<float> numbers;
    for (size_t i = 0; i < count; ++i) {
        numbers.push_back(At(i).Float());
    }
    return numbers;
}

glm::vec2 JsonField::Vec2() const {
    auto n = Floats(2);
    return {n[0], n[1]};
}

glm::vec3 JsonField::Vec3() const {
    auto n = Floats(3);
    return {n[0], n[1], n[2]};
}

glm::vec4 JsonField::Vec4() const {
    auto n = Floats(4);
    return {n[0], n[1], n[2], n[3]};
}

std::vector<std::string> JsonField::Strings() const {
    std::vector<std::string> texts;
    for (const JsonField& item : Array()) {
        texts.push_back(item.String());
    }
    return texts;
}

int JsonField::Int(const std::string& key, int fallback) const {
    return Has(key) ? Get(key).Int() : fallback;
}

float JsonField::Float(const std::string& key, float fallback) const {
    return Has(key) ? Get(key).Float() : fallback;
}

bool JsonField::Bool(const std::string& key, bool fallback) const {
    return Has(key) ? Get(key).Bool() : fallback;
}

std::string JsonField::String(const std::string& key, const std::string& fallback) const {
    return Has(key) ? Get(key).String() : fallback;
}

glm::vec3 JsonField::Vec3(const std::string& key, glm::vec3 fallback) const {
    return Has(key) ? Get(key).Vec3() : fallback;
}

JsonDocument JsonDocument::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ContentError(file.string() + ": cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

JsonDocument JsonDocument::Parse(const std::string& text, const std::string& name) {
    JsonDocument doc;
    doc.name = name;
    try {
        doc.document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors and numbers too large for a double (1e400) alike.
        throw ContentError(name + ": not valid JSON (" + e.what() + ")");
    }
    return doc;
}

JsonField JsonDocument::Root() const {
    return JsonField(document, *document, name, "");
}

} // namespace engine
