#include "engine/navigation/AStar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace engine::nav {
namespace {

// A straight step costs 100000, a diagonal one sqrt(2) times that, rounded.
constexpr std::uint64_t straightCost = 100000;
constexpr std::uint64_t diagonalCost = 141421;
constexpr float root2 = 1.41421356f;
constexpr std::uint32_t lastStamp = 0x7fffffffu; // the closed mark 2 * stamp + 1 still fits

std::uint64_t Octile(GridNode a, GridNode b) {
    const auto dx = static_cast<std::uint64_t>(std::abs(a.x - b.x));
    const auto dz = static_cast<std::uint64_t>(std::abs(a.z - b.z));
    return straightCost * std::max(dx, dz) + (diagonalCost - straightCost) * std::min(dx, dz);
}

bool IsDiagonal(GridNode a, GridNode b) {
    return a.x != b.x && a.z != b.z;
}

} // namespace

PathResult PathFinder::FindPath(const GridGraph& graph, glm::vec3 start, glm::vec3 goal) {
    PathResult result;
    FindPath(graph, start, goal, result);
    return result;
}

PathStatus PathFinder::FindPath(const GridGraph& graph, glm::vec3 start, glm::vec3 goal, PathResult& result) {
    result.nodes.clear();
    result.waypoints.clear();
    result.length = 0.0f;
    expandedCount = 0;
    if (!graph.NodeAt(start) || !graph.NodeAt(goal)) {
        return result.status = PathStatus::OutsideGraph;
    }
    const auto from = graph.NearestWalkable(start, snapRings);
    const auto to = graph.NearestWalkable(goal, snapRings);
    if (!from || !to) {
        return result.status = PathStatus::Unreachable;
    }
    if (*from == *to) {
        result.nodes.push_back(*from);
        result.waypoints.push_back(graph.WorldPosition(*from));
        return result.status = PathStatus::StartEqualsGoal;
    }
    if (graph.SurelyApart(graph.IndexOf(*from), graph.IndexOf(*to)) || !Search(graph, *from, *to)) {
        return result.status = PathStatus::Unreachable;
    }
    TracePath(graph, *to, result);
    return result.status = PathStatus::Found;
}

void PathFinder::BeginSearch(const GridGraph& graph) {
    const auto count = static_cast<std::size_t>(graph.NodeCount());
    if (2 * count * diagonalCost > OpenList::maxCost) { // g and h each stay below count diagonal steps
        throw std::length_error("PathFinder: the graph has too many nodes for the open list's keys");
    }
    if (nodes.size() != count) {
        nodes.assign(count, NodeState{});
        searchStamp = 0;
    }
    if (++searchStamp > lastStamp) { // wrapped: old marks could alias the new ones
        std::fill(nodes.begin(), nodes.end(), NodeState{});
        searchStamp = 1;
    }
    open.Reset(count);
}

// Open nodes come out by lower f first, then lower h (nearer the goal), then lower node index;
// no route is longer than NodeCount diagonal steps, so f fits the open list's keys.
bool PathFinder::Search(const GridGraph& graph, GridNode from, GridNode to) {
    BeginSearch(graph);
    const std::int32_t goalIndex = graph.IndexOf(to);
    Reach(graph.IndexOf(from), -1, 0, Octile(from, to));
    while (!open.Empty()) {
        const std::int32_t node = OpenList::NodeOf(open.PopMin());
        nodes[static_cast<std::size_t>(node)].mark = ClosedMark();
        ++expandedCount;
        if (node == goalIndex) {
            return true;
        }
        Expand(graph, node, to);
    }
    return false;
}

void PathFinder::Expand(const GridGraph& graph, std::int32_t node, GridNode to) {
    const GridNode here = graph.NodeOfIndex(node);
    const Cost gHere = nodes[static_cast<std::size_t>(node)].g;
    const std::uint8_t mask = graph.StepMask(node);
    const int width = graph.Width();
    // Held in locals: the stores into node states below could otherwise make the compiler
    // read the stamp again for every neighbour.
    const std::uint32_t reachedMark = ReachedMark();
    const std::uint32_t closedMark = ClosedMark();
    NodeState* const states = nodes.data();
    for (std::size_t i = 0; i < gridSteps.size(); ++i) {
        if ((mask & (1u << i)) == 0) {
            continue;
        }
        const GridStep step = gridSteps[i];
        const std::int32_t nextIndex = node + step.dx + step.dz * width;
        NodeState& next = states[nextIndex];
        if (next.mark == closedMark) {
            continue;
        }
        const Cost g = gHere + (step.IsDiagonal() ? diagonalCost : straightCost);
        if (next.mark != reachedMark) {
            Reach(nextIndex, node, g, Octile({here.x + step.dx, here.z + step.dz}, to));
        } else if (g < next.g) {
            const Cost h = OpenList::HOf(open.KeyOf(nextIndex));
            next.g = g;
            next.parent = node;
            open.Lower(OpenList::MakeKey(g + h, h, nextIndex));
        }
    }
}

void PathFinder::Reach(std::int32_t node, std::int32_t parent, Cost g, Cost h) {
    NodeState& state = nodes[static_cast<std::size_t>(node)];
    state.mark = ReachedMark();
    state.g = g;
    state.parent = parent;
    open.Push(OpenList::MakeKey(g + h, h, node));
}

void PathFinder::TracePath(const GridGraph& graph, GridNode to, PathResult& result) const {
    for (std::int32_t node = graph.IndexOf(to); node != -1;
         node = nodes[static_cast<std::size_t>(node)].parent) {
        result.nodes.push_back(graph.NodeOfIndex(node));
    }
    std::reverse(result.nodes.begin(), result.nodes.end());
    int straightSteps = 0;
    int diagonalSteps = 0;
    for (std::size_t i = 0; i < result.nodes.size(); ++i) {
        result.waypoints.push_back(graph.WorldPosition(result.nodes[i]));
        if (i > 0) {
            ++(IsDiagonal(result.nodes[i - 1], result.nodes[i]) ? diagonalSteps : straightSteps);
        }
    }
    result.length =
        (static_cast<float>(straightSteps) + root2 * static_cast<float>(diagonalSteps)) * graph.NodeSize();
}

} // namespace engine::nav
