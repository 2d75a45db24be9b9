#pragma once
// Turns a grid path into a few straight segments by string pulling: from each kept point, skip
// ahead to the farthest path point still in straight line of sight, and keep only the corners.
//
// Line of sight walks every cell the segment touches (a supercover walk). Where the segment
// passes exactly through a cell corner, both cells beside that corner must be walkable too,
// the same rule the path finder applies to diagonal steps. A point exactly on a cell boundary
// counts as lying in the cell on its positive side. Only cells are tested, so a segment
// may run up to half a node closer to an obstacle than the agent radius the graph was scanned with.

#include "engine/navigation/GridGraph.h"

#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace engine::nav {

// True when every cell the XZ segment from -> to touches is walkable (heights are ignored).
[[nodiscard]] bool HasLineOfSight(const GridGraph& graph, glm::vec3 from, glm::vec3 to);

// Smooths the node path found between start and goal into waypoints. The first waypoint is the
// start position. The last is the goal position when the goal lies in the last node's cell, and
// that node's centre when the goal was moved off a blocked node. Every pair of consecutive
// waypoints is in line of sight, except that a segment between neighbouring path nodes is kept
// as the path finder chose it. Writes into out, reusing its storage; empty nodes give empty out.
void SmoothPath(const GridGraph& graph, glm::vec3 start, glm::vec3 goal, std::span<const GridNode> nodes,
                std::vector<glm::vec3>& out);
[[nodiscard]] std::vector<glm::vec3> SmoothPath(const GridGraph& graph, glm::vec3 start, glm::vec3 goal,
                                                std::span<const GridNode> nodes);

} // namespace engine::nav
