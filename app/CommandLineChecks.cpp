/*
 * Builds a CLI11 validator that accepts an unsigned number within two inclusive bounds and
 * otherwise answers with the allowed range.
 */
#include "app/CommandLineChecks.h"

#include <charconv>

namespace app {

CLI::Validator WholeNumberFrom(std::uint64_t least, std::uint64_t most) {
    const std::string range = "a whole number from " + std::to_string(least) + " to " + std::to_string(most);
    return CLI::Validator(
        [least, most, range](const std::string& text) -> std::string {
            std::uint64_t value = 0;
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, value);
            const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
            // With the range 1 to 100, "007" passes, while "", "+5", "1e2" and "101" are refused.
            // A number too big for 64 bits leaves value at 0, so the error test must catch it when
            // least is 0.
            if (!digits || error != std::errc() || stop != end || value < least || value > most) {
                return "'" + text + "' is not " + range;
            }
            return {};
        },
        range);
}

} // namespace app
