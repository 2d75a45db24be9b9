#include "engine/navigation/AStar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace engine::nav {
namespace {

// A straight step costs 100000, a diagonal one sqrt(2) times that, rounded.
constexpr std::uint64_t kStraightCost = 100000;
constexpr std::uint64_t kDiagonalCost = 141421;
constexpr float kRoot2 = 1.41421356f;

struct Step {
    int dx;
    int dz;
};

// Fixed neighbour order: part of what makes the search deterministic.
constexpr std::array<Step, 8> kSteps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

std::uint64_t Octile(GridNode a, GridNode b) {
    const auto dx = static_cast<std::uint64_t>(std::abs(a.x - b.x));
    const auto dz = static_cast<std::uint64_t>(std::abs(a.z - b.z));
    return kStraightCost * std::max(dx, dz) + (kDiagonalCost - kStraightCost) * std::min(dx, dz);
}

bool IsDiagonal(GridNode a, GridNode b) {
    return a.x != b.x && a.z != b.z;
}

// Heap order: lower f first, then lower h (nearer the goal), then lower node index.
// std::push_heap keeps the "largest" at the front, so "less" here means "worse".
bool Worse(const auto& a, const auto& b) {
    if (a.f != b.f) {
        return a.f > b.f;
    }
    if (a.h != b.h) {
        return a.h > b.h;
    }
    return a.node > b.node;
}

bool CanStep(const GridGraph& graph, GridNode from, Step step) {
    const GridNode to{from.x + step.dx, from.z + step.dz};
    if (!graph.IsWalkable(to)) {
        return false;
    }
    const bool diagonal = step.dx != 0 && step.dz != 0;
    return !diagonal || (graph.IsWalkable({to.x, from.z}) && graph.IsWalkable({from.x, to.z}));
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
    if (!Search(graph, *from, *to)) {
        return result.status = PathStatus::Unreachable;
    }
    TracePath(graph, *to, result);
    return result.status = PathStatus::Found;
}

void PathFinder::BeginSearch(const GridGraph& graph) {
    const auto count = static_cast<std::size_t>(graph.NodeCount());
    if (reachedStamp.size() != count) {
        reachedStamp.assign(count, 0);
        closedStamp.assign(count, 0);
        gScore.resize(count);
        parentOf.resize(count);
        searchStamp = 0;
    }
    if (++searchStamp == 0) { // wrapped: old stamps could alias the new one
        std::fill(reachedStamp.begin(), reachedStamp.end(), 0u);
        std::fill(closedStamp.begin(), closedStamp.end(), 0u);
        searchStamp = 1;
    }
    open.clear();
}

bool PathFinder::Search(const GridGraph& graph, GridNode from, GridNode to) {
    BeginSearch(graph);
    const std::int32_t goalIndex = graph.IndexOf(to);
    Reach(graph.IndexOf(from), -1, 0, Octile(from, to));
    while (!open.empty()) {
        const OpenEntry entry = PopOpen();
        if (closedStamp[entry.node] == searchStamp) {
            continue; // a stale entry, superseded by a cheaper one
        }
        closedStamp[entry.node] = searchStamp;
        ++expandedCount;
        if (entry.node == goalIndex) {
            return true;
        }
        Expand(graph, entry.node, to);
    }
    return false;
}

void PathFinder::Expand(const GridGraph& graph, std::int32_t node, GridNode to) {
    const GridNode here = graph.NodeOfIndex(node);
    for (const Step step : kSteps) {
        if (!CanStep(graph, here, step)) {
            continue;
        }
        const GridNode next{here.x + step.dx, here.z + step.dz};
        const std::int32_t nextIndex = graph.IndexOf(next);
        if (closedStamp[nextIndex] == searchStamp) {
            continue;
        }
        const Cost g = gScore[node] + ((step.dx != 0 && step.dz != 0) ? kDiagonalCost : kStraightCost);
        if (reachedStamp[nextIndex] != searchStamp || g < gScore[nextIndex]) {
            Reach(nextIndex, node, g, Octile(next, to));
        }
    }
}

void PathFinder::Reach(std::int32_t node, std::int32_t parent, Cost g, Cost h) {
    reachedStamp[node] = searchStamp;
    gScore[node] = g;
    parentOf[node] = parent;
    PushOpen({g + h, h, node});
}

void PathFinder::TracePath(const GridGraph& graph, GridNode to, PathResult& result) const {
    for (std::int32_t node = graph.IndexOf(to); node != -1; node = parentOf[node]) {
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
        (static_cast<float>(straightSteps) + kRoot2 * static_cast<float>(diagonalSteps)) * graph.NodeSize();
}

void PathFinder::PushOpen(OpenEntry entry) {
    open.push_back(entry);
    std::push_heap(open.begin(), open.end(),
                   [](const OpenEntry& a, const OpenEntry& b) { return Worse(a, b); });
}

PathFinder::OpenEntry PathFinder::PopOpen() {
    std::pop_heap(open.begin(), open.end(),
                  [](const OpenEntry& a, const OpenEntry& b) { return Worse(a, b); });
    const OpenEntry entry = open.back();
    open.pop_back();
    return entry;
}

} // namespace engine::nav
