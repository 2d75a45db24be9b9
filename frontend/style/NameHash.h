#pragma once
// A stable hash of a name (FNV-1a), so looks derived from names are the same on every run.

#include <cstdint>
#include <string_view>

namespace frontend {

[[nodiscard]] constexpr std::uint32_t NameHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    }
    return hash;
}

} // namespace frontend
