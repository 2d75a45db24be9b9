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

// The index in gridSteps of a step.
std::size_t StepIndex(GridStep step) {
    constexpr std::array<std::uint8_t, 9> byOffset{6, 3, 7, 2, 0, 0, 5, 1, 4}; // by (dz + 1) * 3 + dx + 1
    return byOffset[static_cast<std::size_t>((step.dz + 1) * 3 + step.dx + 1)];
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

// Indices below are into GridGraph::PaddedWalkable; `step` and `side` are index offsets of one
// cell along and across a straight line. A line never leaves the grid: the border is blocked.

// Whether a straight run arriving at `node` along `step` must stop there: a cell beside it is
// walkable while the cell behind that one is blocked, so a route may turn here and nowhere
// earlier on the line.
bool HasForcedSide(const std::uint8_t* open, int node, int step, int side) {
    return (open[node + side] && !open[node - step + side]) ||
           (open[node - side] && !open[node - step - side]);
}

// The first node after `from` on the straight line along `step` that is the goal or must stop
// the run; -1 when the line hits a blocked cell first.
std::int32_t JumpStraight(const std::uint8_t* open, int from, int step, int side, int goal) {
    for (int node = from + step;; node += step) {
        if (!open[node]) {
            return -1;
        }
        if (node == goal || HasForcedSide(open, node, step, side)) {
            return node;
        }
    }
}

// The first node after `from` on the diagonal stepX + stepZ that is the goal or from which one
// of the two straight runs along the diagonal's parts finds a stop; -1 when the diagonal is cut
// off (a blocked cell ahead, or beside the step, which a path may not squeeze past).
std::int32_t JumpDiagonal(const std::uint8_t* open, int from, int stepX, int stepZ, int goal) {
    for (int node = from;;) {
        if (!open[node + stepX] || !open[node + stepZ] || !open[node + stepX + stepZ]) {
            return -1;
        }
        node += stepX + stepZ;
        if (node == goal || JumpStraight(open, node, stepX, stepZ, goal) != -1 ||
            JumpStraight(open, node, stepZ, stepX, goal) != -1) {
            return node;
        }
    }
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
    TracePath(graph, graph.PaddedIndexOf(*to), result);
    return result.status = PathStatus::Found;
}

void PathFinder::BeginSearch(const GridGraph& graph) {
    const auto count = static_cast<std::size_t>(graph.PaddedCount());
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
// no route is longer than PaddedCount diagonal steps, so f fits the open list's keys.
bool PathFinder::Search(const GridGraph& graph, GridNode from, GridNode to) {
    BeginSearch(graph);
    const std::int32_t goal = graph.PaddedIndexOf(to);
    Reach(graph.PaddedIndexOf(from), -1, 0, Octile(from, to));
    while (!open.Empty()) {
        const std::int32_t node = OpenList::NodeOf(open.PopMin());
        nodes[static_cast<std::size_t>(node)].mark = ClosedMark();
        ++expandedCount;
        if (node == goal) {
            return true;
        }
        Expand(graph, node, to, goal);
    }
    return false;
}

// The start runs in all eight directions. A node reached diagonally runs on diagonally and along
// both of that diagonal's parts; one reached straight runs on, and for each forced side also
// turns to that side, straight and diagonally forward.
void PathFinder::Expand(const GridGraph& graph, std::int32_t node, GridNode to, std::int32_t goal) {
    const std::int32_t parent = nodes[static_cast<std::size_t>(node)].parent;
    if (parent == -1) {
        for (const GridStep step : gridSteps) {
            TryJump(graph, node, step, to, goal);
        }
        return;
    }
    const GridNode here = graph.NodeOfPaddedIndex(node);
    const GridNode from = graph.NodeOfPaddedIndex(parent);
    const GridStep step{Sign(here.x - from.x), Sign(here.z - from.z)};
    TryJump(graph, node, step, to, goal);
    if (step.IsDiagonal()) {
        TryJump(graph, node, {step.dx, 0}, to, goal);
        TryJump(graph, node, {0, step.dz}, to, goal);
        return;
    }
    const int row = graph.PaddedWidth();
    const int ahead = step.dx + step.dz * row;
    const std::uint8_t* open = graph.PaddedWalkable();
    for (const int turn : {1, -1}) {
        const GridStep sideways{step.dz * turn, step.dx * turn};
        const int side = sideways.dx + sideways.dz * row;
        if (open[node + side] && !open[node - ahead + side]) {
            TryJump(graph, node, sideways, to, goal);
            TryJump(graph, node, {step.dx + sideways.dx, step.dz + sideways.dz}, to, goal);
        }
    }
}

void PathFinder::TryJump(const GridGraph& graph, std::int32_t node, GridStep step, GridNode to,
                         std::int32_t goal) {
    const int row = graph.PaddedWidth();
    const int cells = JumpLength(graph, node, step, to, goal);
    if (cells == 0) {
        return;
    }
    const std::int32_t jump = node + cells * (step.dx + step.dz * row);
    NodeState& next = nodes[static_cast<std::size_t>(jump)];
    if (next.mark == ClosedMark()) {
        return;
    }
    const GridNode here = graph.NodeOfPaddedIndex(node);
    const GridNode target{here.x + cells * step.dx, here.z + cells * step.dz};
    const Cost g = nodes[static_cast<std::size_t>(node)].g +
                   static_cast<Cost>(cells) * (step.IsDiagonal() ? diagonalCost : straightCost);
    if (next.mark != ReachedMark()) {
        Reach(jump, node, g, Octile(target, to));
    } else if (g < next.g) {
        const Cost h = OpenList::HOf(open.KeyOf(jump));
        next.g = g;
        next.parent = node;
        open.Lower(OpenList::MakeKey(g + h, h, jump));
    }
}

// With the graph's jump distances a run is one look-up: it ends early only for the goal, when
// the goal lies on a straight run's line before the run's end, or when a diagonal run passes
// the goal's row or column (the node there is listed, so the straight run to the goal starts
// from it). Without them (a layout edited since its last labelling) the run is walked.
int PathFinder::JumpLength(const GridGraph& graph, std::int32_t node, GridStep step, GridNode to,
                           std::int32_t goal) const {
    const int row = graph.PaddedWidth();
    const std::array<std::int16_t, 8>* table = graph.JumpTable();
    if (!table) {
        const std::uint8_t* walkable = graph.PaddedWalkable();
        const int stepX = step.dx;
        const int stepZ = step.dz * row;
        const std::int32_t jump = step.IsDiagonal() ? JumpDiagonal(walkable, node, stepX, stepZ, goal)
                                  : stepX != 0      ? JumpStraight(walkable, node, stepX, row, goal)
                                                    : JumpStraight(walkable, node, stepZ, 1, goal);
        return jump == -1 ? 0 : (jump - node) / (stepX + stepZ);
    }
    const int distance = table[node][StepIndex(step)];
    const int reach = distance > 0 ? distance : -distance; // the cells the run may go
    const GridNode here = graph.NodeOfPaddedIndex(node);
    const int toGoalX = (to.x - here.x) * step.dx; // how far ahead the goal lies along each part
    const int toGoalZ = (to.z - here.z) * step.dz;
    if (!step.IsDiagonal()) {
        const bool goalOnLine = step.dx != 0 ? to.z == here.z && toGoalX > 0 : to.x == here.x && toGoalZ > 0;
        const int toGoal = step.dx != 0 ? toGoalX : toGoalZ;
        if (goalOnLine && toGoal <= reach) {
            return toGoal;
        }
        return distance > 0 ? distance : 0;
    }
    if (toGoalX > 0 && toGoalZ > 0) {
        const int level = std::min(toGoalX, toGoalZ); // the diagonal meets the goal's row or column
        if (level <= reach) {
            return level;
        }
    }
    return distance > 0 ? distance : 0;
}

void PathFinder::Reach(std::int32_t node, std::int32_t parent, Cost g, Cost h) {
    NodeState& state = nodes[static_cast<std::size_t>(node)];
    state.mark = ReachedMark();
    state.g = g;
    state.parent = parent;
    open.Push(OpenList::MakeKey(g + h, h, node));
}

// Walks back from the goal through the jump points, filling in every cell of the runs between them.
void PathFinder::TracePath(const GridGraph& graph, std::int32_t goal, PathResult& result) const {
    GridNode cell = graph.NodeOfPaddedIndex(goal);
    result.nodes.push_back(cell);
    for (std::int32_t node = goal; nodes[static_cast<std::size_t>(node)].parent != -1;) {
        node = nodes[static_cast<std::size_t>(node)].parent;
        const GridNode previous = graph.NodeOfPaddedIndex(node);
        const int dx = Sign(previous.x - cell.x);
        const int dz = Sign(previous.z - cell.z);
        while (cell != previous) {
            cell = {cell.x + dx, cell.z + dz};
            result.nodes.push_back(cell);
        }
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
