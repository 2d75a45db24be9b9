#pragma once
// Checks of command-line numbers that say the allowed range in words a user can read, and refuse
// what does not fit instead of capping it.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>

namespace app {

// A whole number written in decimal digits only, from `least` to `most`.
[[nodiscard]] CLI::Validator WholeNumberFrom(std::uint64_t least, std::uint64_t most);

} // namespace app
