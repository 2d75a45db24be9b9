#pragma once
// The stand-ins' configuration: one JSON file (--sdk-config FILE) that scripts the outside world
// the game talks to. Every key is optional; what a file leaves out takes the key's default, and
// the defaults make a healthy online world.
//
// Each stand-in describes its own top-level section with ConfigRule (a static ConfigSection()
// next to its class) and is listed once in StandInSections.cpp; nothing else changes when a
// stand-in adds keys. A stand-in reads its values through the engine's StandInHost:
//
//     const double latency = host.Config().Value("appServices.dependencySeconds").get<double>();
//
// A file with an unknown key, a value of the wrong type or out of range is refused as a whole
// by Parse/Load with a ConfigError whose message is one line naming the key.

#include "sdk/ConfigRule.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sdk {

class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class StandInConfig {
public:
    using Json = nlohmann::json;

    // Every key at its default.
    StandInConfig() = default;

    // Throws ConfigError ("<key path>: <what was expected>" or the JSON syntax error).
    [[nodiscard]] static StandInConfig Parse(std::string_view text);
    // Parse of the file's content; the message of a ConfigError starts with the file name.
    [[nodiscard]] static StandInConfig Load(const std::filesystem::path& file);

    // The configured value at a dotted path ("network.online"), else the key's default. A path
    // that no section declares is a programming error and throws std::out_of_range.
    [[nodiscard]] const Json& Value(std::string_view path) const;
    // The file gave this key.
    [[nodiscard]] bool IsSet(std::string_view path) const;

    // The rule of the whole file: an object of every stand-in's section.
    [[nodiscard]] static const ConfigRule& Schema();

private:
    explicit StandInConfig(Json given) : given(std::move(given)) {}

    Json given = Json::object();
};

// Every stand-in's section, in documentation order (StandInSections.cpp).
[[nodiscard]] std::vector<ConfigKey> StandInSections();

} // namespace sdk
