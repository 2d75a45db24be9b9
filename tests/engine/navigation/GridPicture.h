#pragma once
// Test helpers that draw a grid as text: one string per row, row 0 is z = 0, column i is x = i;
// '#' marks a blocked node, '.' a walkable one. Nodes are 1 unit wide with the corner at the origin.

#include "engine/navigation/GridGraph.h"

#include <string>
#include <vector>

namespace engine::nav::test {

inline GridGraph GraphFromPicture(const std::vector<std::string>& rows) {
    GridGraph graph({0.0f, 0.0f, 0.0f}, static_cast<int>(rows.front().size()), static_cast<int>(rows.size()),
                    1.0f);
    for (int z = 0; z < graph.Depth(); ++z) {
        for (int x = 0; x < graph.Width(); ++x) {
            graph.SetWalkable({x, z}, rows[z][x] != '#');
        }
    }
    return graph;
}

inline std::vector<std::string> PictureOf(const GridGraph& graph) {
    std::vector<std::string> rows(graph.Depth(), std::string(graph.Width(), '.'));
    for (int z = 0; z < graph.Depth(); ++z) {
        for (int x = 0; x < graph.Width(); ++x) {
            if (!graph.IsWalkable({x, z})) {
                rows[z][x] = '#';
            }
        }
    }
    return rows;
}

// The centre of node (x, z) in a graph made by GraphFromPicture.
inline glm::vec3 Centre(int x, int z) {
    return {x + 0.5f, 0.0f, z + 0.5f};
}

} // namespace engine::nav::test
