#include "engine/navigation/JumpDistances.h"

#include "engine/navigation/GridGraph.h"

#include <cstddef>
#include <limits>

namespace engine::nav {
namespace {

// One more cell along a run whose next cell carries `next`.
std::int16_t OneFurther(std::int16_t next) {
    return static_cast<std::int16_t>(next > 0 ? next + 1 : next - 1);
}

} // namespace

bool JumpDistances::Build(const std::vector<std::uint8_t>& padded, int paddedWidth, int paddedDepth) {
    distances.clear();
    constexpr int longest = std::numeric_limits<std::int16_t>::max();
    if (paddedWidth > longest || paddedDepth > longest) {
        return false;
    }
    distances.assign(padded.size(), {});
    auto open = [&](int x, int z) { return padded[static_cast<std::size_t>(z * paddedWidth + x)] != 0; };
    auto at = [&](int x, int z) -> std::array<std::int16_t, 8>& {
        return distances[static_cast<std::size_t>(z * paddedWidth + x)];
    };
    // Straight steps first (gridSteps 0-3): the diagonal ones build on them.
    for (std::size_t d = 0; d < gridSteps.size(); ++d) {
        const GridStep step = gridSteps[d];
        const bool diagonal = step.IsDiagonal();
        // Visit cells so that the next cell along the step is always done first.
        const int x0 = step.dx > 0 ? paddedWidth - 2 : 1;
        const int z0 = step.dz > 0 ? paddedDepth - 2 : 1;
        const int xStep = step.dx > 0 ? -1 : 1;
        const int zStep = step.dz > 0 ? -1 : 1;
        for (int z = z0; z >= 1 && z <= paddedDepth - 2; z += zStep) {
            for (int x = x0; x >= 1 && x <= paddedWidth - 2; x += xStep) {
                if (!open(x, z)) {
                    continue;
                }
                const int nx = x + step.dx;
                const int nz = z + step.dz;
                std::int16_t& distance = at(x, z)[d];
                if (!open(nx, nz) || (diagonal && (!open(nx, z) || !open(x, nz)))) {
                    distance = 0;
                    continue;
                }
                bool stops = false;
                if (diagonal) {
                    const auto& next = at(nx, nz);
                    stops = next[step.dx > 0 ? 0 : 2] > 0 || next[step.dz > 0 ? 1 : 3] > 0;
                } else {
                    const int sx = step.dz; // one side of the step; the other is its negation
                    const int sz = step.dx;
                    stops = (open(nx + sx, nz + sz) && !open(x + sx, z + sz)) ||
                            (open(nx - sx, nz - sz) && !open(x - sx, z - sz));
                }
                distance = stops ? std::int16_t{1} : OneFurther(at(nx, nz)[d]);
            }
        }
    }
    return true;
}

} // namespace engine::nav
