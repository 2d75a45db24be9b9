#pragma once
// 8-connected shortest paths over a GridGraph. Straight steps cost 1 node, diagonal steps
// sqrt(2), and a diagonal step is taken only when both orthogonal neighbours it passes are
// walkable, so a path never squeezes between two blocked cells that touch at a corner.
//
// The search is A* over jump points: instead of listing every neighbour of a node, it runs in a
// straight or diagonal line until the line reaches the goal or a node where an optimal route
// may have to turn (a walkable side cell whose cell behind is blocked), and lists only those
// nodes. On ground with few obstacles this lists a few dozen nodes where plain A* lists
// hundreds; the route found is as short as plain A*'s. The octile distance guides the search.
// The returned nodes still run cell by cell: the straight and diagonal runs between jump points
// are filled in. Where several routes are equally short, the one chosen runs its diagonal steps
// as early as the jump points allow, which need not be the one a plain A* would pick. With the
// graph's jump distances current (GridGraph::JumpTable) each run is one look-up.
//
// Costs are kept in fixed point (sqrt(2) to 6 digits) so that equally long routes tie exactly
// rather than by rounding noise. Among tied candidates the one nearer the goal is expanded first,
// then the one with the lower node index, so the same query on the same graph always gives the
// same path.

#include "engine/navigation/GridGraph.h"
#include "engine/navigation/OpenList.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace engine::nav {

enum class PathStatus {
    Found,           // nodes run from the start's node to the goal's node
    StartEqualsGoal, // start and goal map to the same node; nodes holds that one node
    Unreachable,     // no walkable node near the start or goal, or no route between them
    OutsideGraph,    // the start or the goal lies outside the grid; nothing was searched
};

struct PathResult {
    PathStatus status = PathStatus::Unreachable;
    std::vector<GridNode> nodes;      // start node first, goal node last; empty unless a path exists
    std::vector<glm::vec3> waypoints; // the centres of nodes, in the same order
    float length = 0.0f;              // world length of the polyline through the waypoints (exact sqrt(2))

    [[nodiscard]] bool HasPath() const { return !nodes.empty(); }
};

class PathFinder {
public:
    // How many rings NearestWalkable searches when the start or goal falls on a blocked node.
    explicit PathFinder(int ringsToSnap = GridGraph::defaultSearchRings) : snapRings(ringsToSnap) {}

    // Plans from start to goal. A start or goal on a blocked node is moved to the nearest walkable
    // node first. Fills result, reusing its storage, and returns result.status.
    PathStatus FindPath(const GridGraph& graph, glm::vec3 start, glm::vec3 goal, PathResult& result);
    [[nodiscard]] PathResult FindPath(const GridGraph& graph, glm::vec3 start, glm::vec3 goal);

    // Jump points taken off the open list by the last search; a measure of its work.
    [[nodiscard]] int LastExpandedCount() const { return expandedCount; }

private:
    using Cost = std::uint64_t; // fixed point, see straightCost in AStar.cpp

    // Per-node scratch, indexed like GridGraph::PaddedWalkable and valid for a node only when `mark` is one
    // of the current search's two marks (reached, closed); bumping the stamp forgets the previous search
    // without clearing anything. Kept to 16 bytes: the search touches a node's neighbours' states all the
    // time.
    struct NodeState {
        std::uint32_t mark = 0;
        std::int32_t parent = -1;
        Cost g = 0;
    };
    [[nodiscard]] std::uint32_t ReachedMark() const { return 2 * searchStamp; }
    [[nodiscard]] std::uint32_t ClosedMark() const { return 2 * searchStamp + 1; }

    void BeginSearch(const GridGraph& graph);
    [[nodiscard]] bool Search(const GridGraph& graph, GridNode from, GridNode to);
    void Expand(const GridGraph& graph, std::int32_t node, GridNode to, std::int32_t goal);
    void TryJump(const GridGraph& graph, std::int32_t node, GridStep step, GridNode to, std::int32_t goal);
    [[nodiscard]] int JumpLength(const GridGraph& graph, std::int32_t node, GridStep step, GridNode to,
                                 std::int32_t goal) const;
    void Reach(std::int32_t node, std::int32_t parent, Cost g, Cost h);
    void TracePath(const GridGraph& graph, std::int32_t goal, PathResult& result) const;

    int snapRings;
    int expandedCount = 0;
    std::uint32_t searchStamp = 0;
    std::vector<NodeState> nodes;
    OpenList open;
};

} // namespace engine::nav
