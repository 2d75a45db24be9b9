// The stand-ins' configuration file: any text is either refused with a ConfigError or accepted,
// and an accepted file answers every declared key with a value its rule allows.

#include "sdk/StandInConfig.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void CheckEveryKey(const sdk::StandInConfig& config, const sdk::ConfigRule& rule, const std::string& path) {
    for (const auto& key : rule.Keys()) {
        const std::string keyPath = path.empty() ? key.name : path + "." + key.name;
        if (key.rule.Keys().empty()) {
            if (key.rule.Check(config.Value(keyPath), keyPath)) {
                std::abort(); // an accepted file answered a value its rule refuses
            }
        } else {
            CheckEveryKey(config, key.rule, keyPath);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto config = sdk::StandInConfig::Parse(text);
        CheckEveryKey(config, sdk::StandInConfig::Schema(), "");
    } catch (const sdk::ConfigError&) {
        // refused as a whole, with a message naming the key
    }
    return 0;
}
