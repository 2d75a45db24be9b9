#pragma once
// One rule of the stand-ins' configuration file: what a value may be, and for objects which
// keys they hold and what each key defaults to. A stand-in describes its own section with these
// rules; StandInConfig checks a whole file against them and answers lookups with the configured
// value or the key's default.
//
//     ConfigKey{"mediation", ConfigRule::Object({
//         {"loadSeconds", ConfigRule::Number(0, 3600), 0.5},
//         {"fill", ConfigRule::Number(0, 1), 1.0},
//     })}
//
// A refused value is reported as one line naming the key by its dotted path and saying what was
// expected: "mediation.fill: expected a number from 0 to 1".

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

struct ConfigKey;

class ConfigRule {
public:
    using Json = nlohmann::json;

    [[nodiscard]] static ConfigRule Bool();
    // A number within [min, max].
    [[nodiscard]] static ConfigRule Number(double min, double max);
    // A whole number within [min, max].
    [[nodiscard]] static ConfigRule Integer(long long min, long long max);
    [[nodiscard]] static ConfigRule Text();
    // One of the given texts.
    [[nodiscard]] static ConfigRule OneOf(std::vector<std::string> choices);
    // A text accepted by `accepts`; `expected` says what is accepted, for the refusal.
    [[nodiscard]] static ConfigRule TextWhere(std::string expected,
                                              std::function<bool(const std::string&)> accepts);
    // An object with exactly these keys allowed (each optional).
    [[nodiscard]] static ConfigRule Object(std::vector<ConfigKey> keys);
    // An array whose every element follows `element`.
    [[nodiscard]] static ConfigRule ArrayOf(ConfigRule element);

    // Empty when `value` follows the rule, else the refusal naming the offending key under `path`.
    [[nodiscard]] std::optional<std::string> Check(const Json& value, const std::string& path) const;

    // For object rules: the key of that name, or nullptr.
    [[nodiscard]] const ConfigKey* FindKey(std::string_view name) const;
    // For object rules: every key, in declaration order; empty for other rules.
    [[nodiscard]] const std::vector<ConfigKey>& Keys() const;

private:
    using Checker = std::function<std::optional<std::string>(const Json&, const std::string&)>;
    explicit ConfigRule(Checker checker) : checker(std::move(checker)) {}

    Checker checker;
    std::shared_ptr<const std::vector<ConfigKey>> keys; // object rules only
};

struct ConfigKey {
    std::string name;
    ConfigRule rule;
    nlohmann::json defaultValue; // what a lookup answers when the file leaves the key out
    std::string meaning;         // one line for the documentation table
};

} // namespace sdk
