/*
 * Produces a repeatable number sequence from four 64-bit words of state. Seed fills the words,
 * NextBits advances them, and the integer and float ranges are derived from its output. Changing
 * how many draws a method takes shifts every later result for the same seed.
 */
#include "engine/Random.h"

namespace engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

void Random::Seed(std::uint64_t seed) {
    // SplitMix advances the seed on each call, so the words differ and cannot all be zero, a state
    // NextBits would never leave.
    for (auto& word : state) {
        word = SplitMix(seed);
    }
}

// xoshiro256**: small, fast and the same on every compiler, unlike the standard distributions.
std::uint64_t Random::NextBits() {
    const std::uint64_t result = RotateLeft(state[1] * 5, 7) * 9;
    const std::uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = RotateLeft(state[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range takes no draw.
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened first because the span can exceed an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value of the span equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t bits = NextBits();
    // For a span of 10, the top six values are redrawn.
    while (bits >= limit) {
        bits = NextBits();
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(bits % span));
}

float Random::Value() {
    constexpr std::uint64_t top = (1ULL << 24) - 1;
    // The 24 bits kept fit a float exactly, and all ones gives 1.
    return static_cast<float>(NextBits() >> 40) / static_cast<float>(top);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

} // namespace engine
