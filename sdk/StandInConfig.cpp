/*
 * Reads the configuration text, checks it as a whole against the schema and answers lookups by
 * dotted path. Defaults are not merged into the parsed file: Value walks the schema and the file
 * side by side, while IsSet walks the file alone.
 */
#include "sdk/StandInConfig.h"

#include <fstream>
#include <sstream>

namespace sdk {
namespace {

// "network.online" gives "network" and "online". The parts are views into the given path, so its
// characters must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const size_t dot = path.find('.');
        parts.push_back(path.substr(0, dot));
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    }
    return parts;
}

} // namespace

const ConfigRule& StandInConfig::Schema() {
    // Built on the first call and kept until the program ends, so references to its default values
    // stay valid.
    static const ConfigRule schema = ConfigRule::Object(StandInSections());
    return schema;
}

StandInConfig StandInConfig::Parse(std::string_view text) {
    Json parsed;
    try {
        parsed = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        // nlohmann's text starts with its own tag: "[json.exception.parse_error.101] parse error ..."
        const std::string what = error.what();
        const size_t tagEnd = what.find("] ");
        throw ConfigError("not valid JSON: " +
                          (tagEnd == std::string::npos ? what : what.substr(tagEnd + 2)));
    }
    if (auto refusal = Schema().Check(parsed, "")) {
        throw ConfigError(*refusal);
    }
    return StandInConfig(std::move(parsed));
}

StandInConfig StandInConfig::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ConfigError(file.string() + ": cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return Parse(text.str());
    } catch (const ConfigError& error) {
        throw ConfigError(file.string() + ": " + error.what());
    }
}

// With {"review":{"launch":"error"}}, "review.launch" gives "error" and "review.request" its
// default "ok". The result refers into this object or the schema, so one taken from the file must
// not be used after the configuration is replaced.
const StandInConfig::Json& StandInConfig::Value(std::string_view path) const {
    const ConfigRule* rule = &Schema();
    const ConfigKey* key = nullptr;
    const Json* configured = &given;
    for (const std::string_view part : SplitPath(path)) {
        key = rule ? rule->FindKey(part) : nullptr;
        if (!key) {
            throw std::out_of_range("no stand-in declares the config key " + std::string(path));
        }
        rule = &key->rule;
        const bool present = configured && configured->is_object() && configured->contains(part);
        // Once a part is missing from the file this stays null, but the schema walk goes on, so an
        // undeclared path throws whatever the file holds.
        configured = present ? &(*configured)[std::string(part)] : nullptr;
    }
    return configured ? *configured : key->defaultValue;
}

// The schema is not consulted: a path that no section declares gives false here, where Value would
// throw.
bool StandInConfig::IsSet(std::string_view path) const {
    const Json* configured = &given;
    for (const std::string_view part : SplitPath(path)) {
        if (!configured->is_object() || !configured->contains(part)) {
            return false;
        }
        configured = &(*configured)[std::string(part)];
    }
    return true;
}

} // namespace sdk
