#pragma once
// The engine's one seeded random generator. Integer ranges exclude their upper bound,
// float ranges include it. The sequence depends only on the seed, on every platform.

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed);

    // An integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    [[nodiscard]] int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    [[nodiscard]] float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    [[nodiscard]] float Value();

    [[nodiscard]] std::uint64_t NextBits();

private:
    std::uint64_t state[4]{};
};

} // namespace engine
