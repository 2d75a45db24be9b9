#pragma once
// The balance report's charts as one SVG page: win rates by round, rounds to the first win,
// followers and steps by round, the outfit-score and rating distributions, offers by kind.

#include <nlohmann/json.hpp>
#include <string>

namespace balance {

class BalanceChart {
public:
    [[nodiscard]] static std::string Render(const nlohmann::ordered_json& report);
};

} // namespace balance
