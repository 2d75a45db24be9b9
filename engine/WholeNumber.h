#pragma once
// A JSON number read as a 32-bit whole number, whatever form it was written in: 3, 3.0 and 3e0
// all read as 3. Fractions, numbers outside the int range and non-numbers give nothing.

#include <nlohmann/json.hpp>
#include <optional>

namespace engine {

[[nodiscard]] std::optional<int> WholeNumber(const nlohmann::json& value);

} // namespace engine
