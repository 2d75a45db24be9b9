/*
 * Holds which nodes are walkable and keeps four derived forms of that: step masks, the padded
 * copy, region labels and jump distances. The constructor and Scan rebuild them in a fixed order,
 * because the region fill walks along the step masks and the jump distances are built from the
 * padded copy. SetWalkable repairs only the masks and the padded copy around one node and marks
 * the other two stale until LabelRegions runs. The position queries convert between world space
 * and nodes and change nothing.
 */
#include "engine/navigation/GridGraph.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine::nav {
namespace {

float SquaredDistanceXZ(glm::vec3 a, glm::vec3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// Distance along one axis from a coordinate to the interval [center - half, center + half].
float OutsideBy(float coordinate, float center, float half) {
    // Zero anywhere inside the interval, so a centre under the obstacle has no distance on that
    // axis.
    return std::max(std::abs(coordinate - center) - half, 0.0f);
}

// Index of the first / last node along one axis whose centre is at or beyond the coordinate,
// clamped to the grid before converting so far-away obstacles cannot overflow an int.
int FirstCentreAtOrAbove(float low, float gridOrigin, float size, int count) {
    // Node i has its centre at origin + (i + 0.5) * size; solving for i gives the ceil, and the -1
    // is the spare node. With origin 0, size 1 and low 3.2 this is ceil(2.7) - 1 = 2. Clamping up
    // to count, one past the last node, leaves the caller's loop empty for an obstacle beyond the
    // far edge.
    const float index = std::ceil((low - gridOrigin) / size - 0.5f) - 1.0f;
    return static_cast<int>(std::clamp(index, 0.0f, static_cast<float>(count)));
}

int LastCentreAtOrBelow(float high, float gridOrigin, float size, int count) {
    // Mirror of the above: high 5.2 gives floor(4.7) + 1 = 5. The lower clamp is -1, not 0, so an
    // obstacle wholly before the grid yields an empty range instead of touching node 0.
    const float index = std::floor((high - gridOrigin) / size - 0.5f) + 1.0f;
    return static_cast<int>(std::clamp(index, -1.0f, static_cast<float>(count - 1)));
}

} // namespace

GridGraph::GridGraph(glm::vec3 gridOrigin, int nodesWide, int nodesDeep, float cellSize)
    : origin(gridOrigin), width(nodesWide), depth(nodesDeep), nodeSize(cellSize) {
    // Written as !(nodeSize > 0) so that NaN is rejected too.
    if (width <= 0 || depth <= 0 || !(nodeSize > 0.0f)) {
        throw std::invalid_argument("GridGraph: width, depth and nodeSize must all be greater than zero");
    }
    walkable.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(depth), 1);
    stepMasks.resize(walkable.size());
    RefreshStepMasks(0, 0, width - 1, depth - 1);
    RefreshPadded();
    LabelRegions();
}

std::optional<GridNode> GridGraph::NodeAt(glm::vec3 world) const {
    // floor rather than a plain cast: -0.3 would truncate to 0 and land in the first column, while
    // floor gives -1, which the test below refuses.
    const float gx = std::floor((world.x - origin.x) / nodeSize);
    const float gz = std::floor((world.z - origin.z) / nodeSize);
    // Tested as floats before the cast, so a huge coordinate never reaches the int conversion; the
    // negated form also turns NaN into an empty result.
    if (!(gx >= 0.0f && gz >= 0.0f && gx < static_cast<float>(width) && gz < static_cast<float>(depth))) {
        return std::nullopt;
    }
    return GridNode{static_cast<int>(gx), static_cast<int>(gz)};
}

glm::vec3 GridGraph::WorldPosition(GridNode node) const {
    return {origin.x + (static_cast<float>(node.x) + 0.5f) * nodeSize, origin.y,
            origin.z + (static_cast<float>(node.z) + 0.5f) * nodeSize};
}

void GridGraph::SetWalkable(GridNode node, bool isWalkable) {
    if (!Contains(node)) {
        return;
    }
    auto& cell = walkable[IndexOf(node)];
    const std::uint8_t value = isWalkable ? 1 : 0;
    // Setting a node to the state it already has leaves Version and the region labels untouched.
    if (cell != value) {
        cell = value;
        padded[static_cast<std::size_t>(PaddedIndexOf(node))] = value;
        // A mask depends on the node's eight neighbours, so one change can alter the masks of the
        // 3 x 3 block around it and no others.
        RefreshStepMasks(node.x - 1, node.z - 1, node.x + 1, node.z + 1);
        // From here SurelyApart answers false and JumpTable returns nullptr, so several edits can
        // share one LabelRegions call.
        regionsCurrent = false;
        ++version;
    }
}

std::uint8_t GridGraph::ComputeStepMask(GridNode node) const {
    std::uint8_t mask = 0;
    for (std::size_t i = 0; i < gridSteps.size(); ++i) {
        const GridStep step = gridSteps[i];
        const GridNode to{node.x + step.dx, node.z + step.dz};
        // IsWalkable is false outside the grid, so steps over the edge are never set. In an open
        // grid larger than one node each way, corner (0, 0) keeps bits 0, 1 and 4, a mask of 19.
        const bool open = IsWalkable(to) &&
                          (!step.IsDiagonal() || (IsWalkable({to.x, node.z}) && IsWalkable({node.x, to.z})));
        mask = static_cast<std::uint8_t>(mask | (open ? 1u << i : 0u));
    }
    return mask;
}

void GridGraph::RefreshStepMasks(int x0, int z0, int x1, int z1) {
    for (int z = std::max(z0, 0); z <= std::min(z1, depth - 1); ++z) {
        for (int x = std::max(x0, 0); x <= std::min(x1, width - 1); ++x) {
            stepMasks[static_cast<std::size_t>(IndexOf({x, z}))] = ComputeStepMask({x, z});
        }
    }
}

void GridGraph::RefreshPadded() {
    // Filling with 0 creates the blocked border; the loops below write only the inner cells.
    padded.assign(static_cast<std::size_t>(PaddedWidth()) * static_cast<std::size_t>(depth + 2), 0);
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) {
            padded[static_cast<std::size_t>(PaddedIndexOf({x, z}))] = walkable[IndexOf({x, z})];
        }
    }
}

std::optional<GridNode> GridGraph::NearestWalkable(glm::vec3 world, int maxRings) const {
    const auto home = NodeAt(world);
    if (!home) {
        return std::nullopt;
    }
    std::optional<GridNode> best;
    float bestDistance = 0.0f;
    auto consider = [&](GridNode node) {
        if (!IsWalkable(node)) {
            return;
        }
        const float distance = std::sqrt(SquaredDistanceXZ(world, WorldPosition(node)));
        if (!best || distance < bestDistance) {
            best = node;
            bestDistance = distance;
        }
    };
    for (int ring = 0; ring <= maxRings; ++ring) {
        // The point lies within half a node of its cell's centre, so no centre on this ring or
        // beyond is nearer than (ring - 0.5) nodes: once that exceeds the best, stop.
        if (best && (static_cast<float>(ring) - 0.5f) * nodeSize > bestDistance) {
            // With a best distance of 1.2 nodes, ring 2 has a bound of 1.5 and ends the search.
            break;
        }
        // Rows bottom to top, columns left to right: with the strict '<' above this fixes ties.
        for (int z = home->z - ring; z <= home->z + ring; ++z) {
            const bool edgeRow = z == home->z - ring || z == home->z + ring;
            // Inner rows touch the ring only at their two ends, so the step leaps from the left
            // column to the right. Ring 2 visits 5 + 2 + 2 + 2 + 5 = 16 nodes.
            const int step = edgeRow ? 1 : std::max(2 * ring, 1);
            for (int x = home->x - ring; x <= home->x + ring; x += step) {
                consider({x, z});
            }
        }
    }
    return best;
}

void GridGraph::Scan(std::span<const Obstacle> obstacles, float agentRadius) {
    // Also discards earlier SetWalkable edits.
    std::fill(walkable.begin(), walkable.end(), std::uint8_t{1});
    // An infinite or NaN radius counts as zero as well.
    const float radius = std::isfinite(agentRadius) ? std::max(agentRadius, 0.0f) : 0.0f;
    for (const auto& obstacle : obstacles) {
        MarkBlocked(obstacle, radius);
    }
    RefreshStepMasks(0, 0, width - 1, depth - 1);
    RefreshPadded();
    LabelRegions();
    ++version;
}

// Flood fills along the same steps a path may take; steps are symmetric, so a region is
// exactly the set of nodes that reach each other.
void GridGraph::LabelRegions() {
    // -1 means both blocked and not yet visited; after the fill only blocked nodes keep it.
    regions.assign(walkable.size(), -1);
    std::vector<std::int32_t> pending;
    std::int32_t next = 0;
    for (std::size_t seed = 0; seed < walkable.size(); ++seed) {
        if (!walkable[seed] || regions[seed] != -1) {
            continue;
        }
        // Nodes are labelled when pushed, not when popped, so none enters pending twice.
        regions[seed] = next;
        pending.push_back(static_cast<std::int32_t>(seed));
        while (!pending.empty()) {
            const std::int32_t node = pending.back();
            pending.pop_back();
            const std::uint8_t mask = stepMasks[static_cast<std::size_t>(node)];
            for (std::size_t i = 0; i < gridSteps.size(); ++i) {
                const auto neighbour =
                    static_cast<std::size_t>(node + gridSteps[i].dx + gridSteps[i].dz * width);
                // The mask must be tested first: at the grid's edge the neighbour index may wrap
                // into another row or out of range, and only a set bit proves it valid.
                if ((mask & (1u << i)) != 0 && regions[neighbour] == -1) {
                    regions[neighbour] = next;
                    pending.push_back(static_cast<std::int32_t>(neighbour));
                }
            }
        }
        ++next;
    }
    // When a padded side exceeds 32767, Build leaves no distances, yet the region labels still
    // become current.
    jumps.Build(padded, PaddedWidth(), depth + 2);
    regionsCurrent = true;
}

void GridGraph::MarkBlocked(const Obstacle& obstacle, float agentRadius) {
    // One NaN or infinite term makes the whole sum non-finite, so a single test covers all four
    // values.
    if (!std::isfinite(obstacle.center.x + obstacle.center.z + obstacle.halfExtents.x +
                       obstacle.halfExtents.z)) {
        return;
    }
    // Negative half extents are read as their size.
    const float halfX = std::abs(obstacle.halfExtents.x);
    const float halfZ = std::abs(obstacle.halfExtents.z);
    const float reachX = halfX + agentRadius;
    const float reachZ = halfZ + agentRadius;
    // Only centres inside the grown bounding rectangle can be blocked, so visit just those
    // columns and rows (one extra on each side absorbs rounding; the exact test below decides).
    const int x0 = FirstCentreAtOrAbove(obstacle.center.x - reachX, origin.x, nodeSize, width);
    const int x1 = LastCentreAtOrBelow(obstacle.center.x + reachX, origin.x, nodeSize, width);
    const int z0 = FirstCentreAtOrAbove(obstacle.center.z - reachZ, origin.z, nodeSize, depth);
    const int z1 = LastCentreAtOrBelow(obstacle.center.z + reachZ, origin.z, nodeSize, depth);
    const float radiusSquared = agentRadius * agentRadius;
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            const glm::vec3 centre = WorldPosition({x, z});
            const float outX = OutsideBy(centre.x, obstacle.center.x, halfX);
            const float outZ = OutsideBy(centre.z, obstacle.center.z, halfZ);
            // For half extents 1 and radius 0.5, a centre 1.4 out on both axes gives 0.16 + 0.16 =
            // 0.32 > 0.25 and stays walkable, though it lies within the grown rectangle. With
            // radius 0, centres on the obstacle's edge are still blocked.
            if (outX * outX + outZ * outZ <= radiusSquared) {
                // Nodes are only ever cleared here, so overlapping obstacles give the same grid in
                // any order.
                walkable[IndexOf({x, z})] = 0;
            }
        }
    }
}

} // namespace engine::nav
