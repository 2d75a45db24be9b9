/*
 * Sorts boxes into cells over x and z in two passes: the first counts entries per cell, the second
 * writes slot indices into one flat array that cellStart divides. Items with unusable bounds or
 * too many cells go to `everywhere` instead. Each build replaces the previous content, and queries
 * find cells through the same CellX and CellZ.
 */
#include "engine/physics/StaticGrid.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {
namespace {

constexpr int maxCellsPerAxis = 64;
constexpr int maxCellsPerItem = 16; // larger items (floors, outer walls) are visited by every query

// Inverted boxes fail too; y is left out because the grid ignores height.
bool IsFinite(const Aabb& box) {
    return std::isfinite(box.min.x) && std::isfinite(box.min.z) && std::isfinite(box.max.x) &&
           std::isfinite(box.max.z) && box.min.x <= box.max.x && box.min.z <= box.max.z;
}

} // namespace

void StaticGrid::Build(const std::vector<Item>& items) {
    slots.clear();
    cellStart.clear();
    cellSlots.clear();
    everywhere.clear();

    std::vector<const Item*> gridded;
    Aabb extent{};
    for (const Item& item : items) {
        if (!IsFinite(item.second)) {
            everywhere.push_back(item.first);
            continue;
        }
        extent = gridded.empty() ? item.second : extent.Merged(item.second);
        gridded.push_back(&item);
    }
    if (gridded.empty()) {
        return;
    }

    // About one cell per item, as square as the extent allows.
    const glm::vec2 size{extent.max.x - extent.min.x, extent.max.z - extent.min.z};
    // The lower limit on the area keeps `side` above zero when the boxes lie along a line. An
    // extent of 40 by 10 with 100 items gives side 2, so 20 columns and 5 rows.
    const float side = std::sqrt(std::max(size.x * size.y, 1e-6f) / static_cast<float>(gridded.size()));
    const auto cellsAlong = [side](float length) {
        return std::clamp(static_cast<int>(std::ceil(length / side)), 1, maxCellsPerAxis);
    };
    // The grid's dimensions, origin and inverse cell size must be set before the item loop,
    // because CellX and CellZ read them.
    columns = cellsAlong(size.x);
    rows = cellsAlong(size.y);
    origin = {extent.min.x, extent.min.z};
    inverseCell = {size.x > 0.0f ? static_cast<float>(columns) / size.x : 0.0f,
                   size.y > 0.0f ? static_cast<float>(rows) / size.y : 0.0f};

    std::vector<std::uint32_t> counts(static_cast<std::size_t>(columns) * rows + 1, 0);
    struct Span {
        int x0, x1, z0, z1;
    };
    std::vector<Span> spans;
    for (const Item* item : gridded) {
        const Span span{CellX(item->second.min.x), CellX(item->second.max.x), CellZ(item->second.min.z),
                        CellZ(item->second.max.z)};
        if ((span.x1 - span.x0 + 1) * (span.z1 - span.z0 + 1) > maxCellsPerItem) {
            everywhere.push_back(item->first);
            continue;
        }
        slots.push_back({item->first, span.x0, span.z0});
        spans.push_back(span);
        for (int z = span.z0; z <= span.z1; ++z) {
            for (int x = span.x0; x <= span.x1; ++x) {
                ++counts[static_cast<std::size_t>(z) * columns + x];
            }
        }
    }
    std::sort(everywhere.begin(), everywhere.end());

    cellStart.assign(counts.size(), 0);
    // Running sum of the counts: cells holding 2, 0 and 3 entries start at 0, 2 and 2, and the
    // extra last element is the total, 5.
    for (std::size_t cell = 1; cell < counts.size(); ++cell) {
        cellStart[cell] = cellStart[cell - 1] + counts[cell - 1];
    }
    cellSlots.resize(cellStart.back());
    // Write positions advance in a copy, since queries need cellStart unchanged.
    std::vector<std::uint32_t> next(cellStart.begin(), cellStart.end() - 1);
    for (std::uint32_t slot = 0; slot < spans.size(); ++slot) {
        const Span& span = spans[slot];
        for (int z = span.z0; z <= span.z1; ++z) {
            for (int x = span.x0; x <= span.x1; ++x) {
                cellSlots[next[static_cast<std::size_t>(z) * columns + x]++] = slot;
            }
        }
    }
}

} // namespace engine::physics
