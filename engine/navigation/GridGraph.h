#pragma once
// A grid of square nodes lying on the XZ plane (y is up). Node (x, z) covers the world cell
// [origin.x + x * nodeSize, origin.x + (x + 1) * nodeSize) x [origin.z + z * nodeSize, ...);
// its centre sits at the graph's height, origin.y. Each node is walkable or blocked.

#include "engine/navigation/JumpDistances.h"

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <span>
#include <vector>

namespace engine::nav {

// A node's column (x) and row (z) in the grid.
struct GridNode {
    int x = 0;
    int z = 0;

    friend bool operator==(GridNode, GridNode) = default;
};

// A move from a node to one of its eight neighbours.
struct GridStep {
    int dx = 0;
    int dz = 0;

    [[nodiscard]] constexpr bool IsDiagonal() const { return dx != 0 && dz != 0; }
};

// The eight steps in a fixed order (straight ones first); bit i of a step mask stands for gridSteps[i].
inline constexpr std::array<GridStep, 8> gridSteps{
    {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

// An axis-aligned box in world space; only its XZ footprint matters to the grid.
struct Obstacle {
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.0f};
};

class GridGraph {
public:
    // How far NearestWalkable looks by default, in rings of nodes around the start cell.
    static constexpr int defaultSearchRings = 8;

    // origin: world position of the grid's corner node's outer corner (x, z) and the height of
    // every node centre (y). Throws std::invalid_argument unless width, depth and nodeSize are > 0.
    GridGraph(glm::vec3 origin, int width, int depth, float nodeSize);

    [[nodiscard]] glm::vec3 Origin() const { return origin; }
    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Depth() const { return depth; }
    [[nodiscard]] float NodeSize() const { return nodeSize; }
    [[nodiscard]] int NodeCount() const { return width * depth; }

    [[nodiscard]] bool Contains(GridNode node) const {
        return node.x >= 0 && node.z >= 0 && node.x < width && node.z < depth;
    }
    [[nodiscard]] int IndexOf(GridNode node) const { return node.z * width + node.x; }
    [[nodiscard]] GridNode NodeOfIndex(int index) const { return {index % width, index / width}; }

    // The node whose cell holds the point's XZ position; empty when the point is outside the grid.
    [[nodiscard]] std::optional<GridNode> NodeAt(glm::vec3 world) const;
    // The node's centre, at the graph's height.
    [[nodiscard]] glm::vec3 WorldPosition(GridNode node) const;

    // Nodes outside the grid read as blocked.
    [[nodiscard]] bool IsWalkable(GridNode node) const { return Contains(node) && walkable[IndexOf(node)]; }
    // Ignored for nodes outside the grid. A change of state counts as a new Version.
    void SetWalkable(GridNode node, bool isWalkable);

    // The steps a path may take from the node at `index`: bit i is set when gridSteps[i] leads
    // to a walkable node and, for a diagonal, both orthogonal neighbours it passes are walkable
    // too, so a path never squeezes between two blocked nodes that touch at a corner.
    [[nodiscard]] std::uint8_t StepMask(int index) const {
        return stepMasks[static_cast<std::size_t>(index)];
    }

    // Walkability with a ring of blocked cells around the grid, row by row, PaddedWidth() cells
    // a row: node (x, z) sits at PaddedIndexOf({x, z}), and every neighbour of a node has an
    // index in range, so a search may look one cell beyond the grid without a bounds check.
    [[nodiscard]] int PaddedWidth() const { return width + 2; }
    [[nodiscard]] int PaddedIndexOf(GridNode node) const { return (node.z + 1) * PaddedWidth() + node.x + 1; }
    [[nodiscard]] GridNode NodeOfPaddedIndex(int index) const {
        return {index % PaddedWidth() - 1, index / PaddedWidth() - 1};
    }
    [[nodiscard]] const std::uint8_t* PaddedWalkable() const { return padded.data(); }
    [[nodiscard]] int PaddedCount() const { return static_cast<int>(padded.size()); }

    // The walkable node whose centre is nearest (in XZ) to the point, looking at most maxRings
    // rings of nodes beyond the point's own cell. Ties go to the nearer ring, then the lower
    // row, then the lower column. Empty when the point is outside the grid or nothing walkable is in reach.
    [[nodiscard]] std::optional<GridNode> NearestWalkable(glm::vec3 world,
                                                          int maxRings = defaultSearchRings) const;

    // Rebuilds walkability from scratch: every node is walkable except those whose centre lies
    // within agentRadius of some obstacle's XZ footprint (distance to the rectangle <= agentRadius,
    // so the grown footprint has rounded corners). Obstacles with non-finite values are skipped
    // and a negative radius counts as zero. Heights are ignored: whoever collects the
    // obstacles decides which colliders stand in the way. Increments Version.
    void Scan(std::span<const Obstacle> obstacles, float agentRadius);

    // Labels which walkable nodes a path can join and works out the jump distances of the
    // layout (see JumpDistances). Scan does this itself; after SetWalkable both are stale until
    // the next LabelRegions or Scan.
    void LabelRegions();
    // True only when the labels are current and no path joins the two nodes' indices.
    [[nodiscard]] bool SurelyApart(int fromIndex, int toIndex) const {
        return regionsCurrent &&
               regions[static_cast<std::size_t>(fromIndex)] != regions[static_cast<std::size_t>(toIndex)];
    }

    // The jump distances by padded cell, or nullptr while they are stale (see LabelRegions).
    [[nodiscard]] const std::array<std::int16_t, 8>* JumpTable() const {
        return regionsCurrent && !jumps.Empty() ? jumps.Data() : nullptr;
    }

    // Grows at every Scan and at every SetWalkable that changes a node; a path planned at an
    // older version may cross nodes that are blocked now.
    [[nodiscard]] std::uint64_t Version() const { return version; }

private:
    void MarkBlocked(const Obstacle& obstacle, float agentRadius);
    [[nodiscard]] std::uint8_t ComputeStepMask(GridNode node) const;
    void RefreshStepMasks(int x0, int z0, int x1, int z1);
    void RefreshPadded();

    glm::vec3 origin;
    int width;
    int depth;
    float nodeSize;
    std::vector<std::uint8_t> walkable;
    std::vector<std::uint8_t> stepMasks; // one per node, kept in step with walkable
    std::vector<std::uint8_t> padded;    // walkable inside a blocked border, see PaddedWalkable
    std::vector<std::int32_t> regions;   // per node: its connected region (-1 when blocked)
    JumpDistances jumps;                 // current while regionsCurrent
    bool regionsCurrent = false;
    std::uint64_t version = 0;
};

} // namespace engine::nav
