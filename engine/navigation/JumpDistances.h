#pragma once
// For every cell of a padded grid (walkability inside a blocked border, as
// GridGraph::PaddedWalkable lays it out) and each of the eight gridSteps, how far a jump-point
// run from that cell goes without a goal in sight:
//   n > 0   the run stops n cells on, at a node where a shortest route may turn;
//   n <= 0  the run meets no such node and can go -n cells before it is blocked.
// A straight run stops at a cell with a walkable side cell whose cell one step back is blocked;
// a diagonal one at a cell from which one of the straight runs along its two parts stops, and a
// diagonal step is taken only past two walkable orthogonal neighbours. Working these out once
// per layout lets a search take each run in one look-up instead of walking it.

#include <array>
#include <cstdint>
#include <vector>

namespace engine::nav {

class JumpDistances {
public:
    // Works the distances out for `paddedWidth` x `paddedDepth` cells, row by row. Returns false,
    // leaving the table empty, when a line is too long for the table's 16-bit distances.
    bool Build(const std::vector<std::uint8_t>& padded, int paddedWidth, int paddedDepth);
    void Clear() { distances.clear(); }
    [[nodiscard]] bool Empty() const { return distances.empty(); }

    // Indexed by padded cell, then by the step's index in gridSteps.
    [[nodiscard]] const std::array<std::int16_t, 8>* Data() const { return distances.data(); }

private:
    std::vector<std::array<std::int16_t, 8>> distances;
};

} // namespace engine::nav
