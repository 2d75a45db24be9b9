#include "engine/navigation/PathSmoother.h"

#include <cmath>
#include <cstdlib>

namespace engine::nav {
namespace {

// Two crossings closer than this (as fractions of the segment) count as one corner crossing.
constexpr double cornerTolerance = 1e-9;

struct GridPoint {
    double x;
    double z;
};

GridPoint ToGrid(const GridGraph& graph, glm::vec3 world) {
    const double size = graph.NodeSize();
    return {(static_cast<double>(world.x) - graph.Origin().x) / size,
            (static_cast<double>(world.z) - graph.Origin().z) / size};
}

int Sign(double value) {
    return (value > 0.0) - (value < 0.0);
}

// The fraction of the segment at which it leaves the current cell along one axis.
double NextCrossing(double start, double delta, int cell, int direction) {
    if (direction == 0) {
        return INFINITY;
    }
    const double boundary = direction > 0 ? cell + 1.0 : static_cast<double>(cell);
    return (boundary - start) / delta;
}

int CellOf(double coordinate) {
    return static_cast<int>(std::floor(coordinate));
}

// Keeps the int conversion defined; points this far out are off any grid anyway.
bool InIntRange(GridPoint p) {
    return std::abs(p.x) < 1e9 && std::abs(p.z) < 1e9;
}

} // namespace

bool HasLineOfSight(const GridGraph& graph, glm::vec3 from, glm::vec3 to) {
    const GridPoint a = ToGrid(graph, from);
    const GridPoint b = ToGrid(graph, to);
    if (!InIntRange(a) || !InIntRange(b)) {
        return false;
    }
    GridNode cell{CellOf(a.x), CellOf(a.z)};
    const GridNode end{CellOf(b.x), CellOf(b.z)};
    const double dx = b.x - a.x;
    const double dz = b.z - a.z;
    const int stepX = Sign(dx);
    const int stepZ = Sign(dz);
    // Counting the remaining steps per axis (instead of comparing positions) guarantees the walk
    // ends exactly in the end cell whatever the rounding.
    int stepsX = std::abs(end.x - cell.x);
    int stepsZ = std::abs(end.z - cell.z);
    if (!graph.IsWalkable(cell)) {
        return false;
    }
    while (stepsX > 0 || stepsZ > 0) {
        const double crossX = stepsX > 0 ? NextCrossing(a.x, dx, cell.x, stepX) : INFINITY;
        const double crossZ = stepsZ > 0 ? NextCrossing(a.z, dz, cell.z, stepZ) : INFINITY;
        if (stepsX > 0 && stepsZ > 0 && std::abs(crossX - crossZ) <= cornerTolerance) {
            if (!graph.IsWalkable({cell.x + stepX, cell.z}) || !graph.IsWalkable({cell.x, cell.z + stepZ})) {
                return false;
            }
            cell = {cell.x + stepX, cell.z + stepZ};
            --stepsX;
            --stepsZ;
        } else if (crossX < crossZ) {
            cell.x += stepX;
            --stepsX;
        } else {
            cell.z += stepZ;
            --stepsZ;
        }
        if (!graph.IsWalkable(cell)) {
            return false;
        }
    }
    return true;
}

void SmoothPath(const GridGraph& graph, glm::vec3 start, glm::vec3 goal, std::span<const GridNode> nodes,
                std::vector<glm::vec3>& out) {
    out.clear();
    if (nodes.empty()) {
        return;
    }
    // The candidate points: the start, the node centres in between, and the end point. The first
    // node's centre is left out when the start already lies in that node's cell (it was not
    // moved off a blocked node).
    out.push_back(start);
    const bool startInFirstNode = graph.NodeAt(start) == nodes.front();
    const bool goalInLastNode = graph.NodeAt(goal) == nodes.back();
    for (std::size_t i = startInFirstNode ? 1 : 0; i + 1 < nodes.size(); ++i) {
        out.push_back(graph.WorldPosition(nodes[i]));
    }
    out.push_back(goalInLastNode ? goal : graph.WorldPosition(nodes.back()));
    // String pulling in place: kept points are written at 'kept', which never passes the reader.
    std::size_t kept = 0;
    for (std::size_t i = 1; i + 1 < out.size(); ++i) {
        if (!HasLineOfSight(graph, out[kept], out[i + 1])) {
            out[++kept] = out[i];
        }
    }
    out[++kept] = out.back();
    out.resize(kept + 1);
}

std::vector<glm::vec3> SmoothPath(const GridGraph& graph, glm::vec3 start, glm::vec3 goal,
                                  std::span<const GridNode> nodes) {
    std::vector<glm::vec3> out;
    SmoothPath(graph, start, goal, nodes, out);
    return out;
}

} // namespace engine::nav
