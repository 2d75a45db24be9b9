/*
 * Builds the rules a configuration value is checked against, each a closure that returns nothing
 * for a good value or a one-line refusal naming the path. Object and array rules call Check on
 * their parts with a longer path, so a refusal deep in the file comes back up unchanged and stops
 * the walk at the first problem. Object rules also keep their key list, which FindKey and Keys
 * expose for lookups.
 */
#include "sdk/ConfigRule.h"

#include <cmath>
#include <sstream>

namespace sdk {
namespace {

std::string Expected(const std::string& path, const std::string& what) {
    return path + ": expected " + what;
}

// Stream formatting keeps bounds short: 1 prints as "1" where std::to_string would give
// "1.000000", and 1e9 prints as "1e+09".
std::string NumberText(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string Join(const std::vector<std::string>& choices) {
    std::string joined;
    for (size_t i = 0; i < choices.size(); ++i) {
        // Three choices read "a", "b" or "c", two read "a" or "b", and a single choice has no
        // separator because the first index is tested before the last.
        joined += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + ("\"" + choices[i] + "\"");
    }
    return joined;
}

} // namespace

ConfigRule ConfigRule::Bool() {
    return ConfigRule([](const Json& value, const std::string& path) -> std::optional<std::string> {
        if (value.is_boolean()) {
            return std::nullopt;
        }
        return Expected(path, "true or false");
    });
}

ConfigRule ConfigRule::Number(double min, double max) {
    return ConfigRule([min, max](const Json& value, const std::string& path) -> std::optional<std::string> {
        // The type test comes first because get<double>() throws on a value that is not a number.
        // Both bounds are included.
        if (value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() >= min &&
            value.get<double>() <= max) {
            return std::nullopt;
        }
        return Expected(path, "a number from " + NumberText(min) + " to " + NumberText(max));
    });
}

ConfigRule ConfigRule::Integer(long long min, long long max) {
    return ConfigRule([min, max](const Json& value, const std::string& path) -> std::optional<std::string> {
        // Goes by the JSON type, not the value, so 2.0 is refused although it is whole.
        if (value.is_number_integer() && value.get<long long>() >= min && value.get<long long>() <= max) {
            return std::nullopt;
        }
        return Expected(path, "a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    });
}

ConfigRule ConfigRule::Text() {
    return ConfigRule([](const Json& value, const std::string& path) -> std::optional<std::string> {
        if (value.is_string()) {
            return std::nullopt;
        }
        return Expected(path, "a text");
    });
}

ConfigRule ConfigRule::OneOf(std::vector<std::string> choices) {
    return ConfigRule([choices = std::move(choices)](const Json& value,
                                                     const std::string& path) -> std::optional<std::string> {
        if (value.is_string() &&
            std::find(choices.begin(), choices.end(), value.get<std::string>()) != choices.end()) {
            return std::nullopt;
        }
        return Expected(path, Join(choices));
    });
}

ConfigRule ConfigRule::TextWhere(std::string expected, std::function<bool(const std::string&)> accepts) {
    return ConfigRule([expected = std::move(expected), accepts = std::move(accepts)](
                          const Json& value, const std::string& path) -> std::optional<std::string> {
        // The predicate is called only for strings, so it need not deal with other JSON types.
        if (value.is_string() && accepts(value.get<std::string>())) {
            return std::nullopt;
        }
        return Expected(path, expected);
    });
}

ConfigRule ConfigRule::Object(std::vector<ConfigKey> keys) {
    // One immutable list serves both the checker and the rule's own key pointer, and copies of the
    // rule share it instead of copying the keys.
    auto shared = std::make_shared<const std::vector<ConfigKey>>(std::move(keys));
    ConfigRule rule([shared](const Json& value, const std::string& path) -> std::optional<std::string> {
        if (!value.is_object()) {
            // An empty path means the root of the configuration, which has no key to name.
            return Expected(path.empty() ? std::string("the file") : path, "an object");
        }
        // Walks the keys present in the value, not those declared, so a key that is left out is
        // never refused. An unknown name is refused, which catches misspelt settings.
        for (const auto& [name, entry] : value.items()) {
            // At the root the name stands alone; below it the two are joined, so "fill" under
            // "mediation" becomes "mediation.fill".
            const std::string keyPath = path.empty() ? name : path + "." + name;
            const auto key = std::find_if(shared->begin(), shared->end(),
                                          [&name](const ConfigKey& k) { return k.name == name; });
            if (key == shared->end()) {
                return keyPath + ": unknown key";
            }
            if (auto refusal = key->rule.Check(entry, keyPath)) {
                return refusal;
            }
        }
        return std::nullopt;
    });
    // The lambda captured its own copy of the pointer, so moving this one does not empty the
    // checker.
    rule.keys = std::move(shared);
    return rule;
}

ConfigRule ConfigRule::ArrayOf(ConfigRule element) {
    return ConfigRule([element = std::move(element)](const Json& value,
                                                     const std::string& path) -> std::optional<std::string> {
        if (!value.is_array()) {
            return Expected(path, "an array");
        }
        for (size_t i = 0; i < value.size(); ++i) {
            // The index joins the path without a dot, so a bad time in the second entry is
            // reported under "network.changes[1].at".
            if (auto refusal = element.Check(value[i], path + "[" + std::to_string(i) + "]")) {
                return refusal;
            }
        }
        return std::nullopt;
    });
}

std::optional<std::string> ConfigRule::Check(const Json& value, const std::string& path) const {
    return checker(value, path);
}

// Null means either that this is not an object rule or that it has no such key. The pointer leads
// into the shared list and is valid while a copy of the rule lives.
const ConfigKey* ConfigRule::FindKey(std::string_view name) const {
    if (!keys) {
        return nullptr;
    }
    const auto key =
        std::find_if(keys->begin(), keys->end(), [name](const ConfigKey& k) { return k.name == name; });
    return key == keys->end() ? nullptr : &*key;
}

const std::vector<ConfigKey>& ConfigRule::Keys() const {
    // Static so that the returned reference outlives the call when the rule has no keys.
    static const std::vector<ConfigKey> none;
    return keys ? *keys : none;
}

} // namespace sdk
