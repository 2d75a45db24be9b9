#pragma once
// A coarse grid over the ground plane (x and z) of boxes that rarely move, for finding which of
// them may overlap a region without testing every one.
//
// Built once from a list of (payload, box) items and rebuilt by its owner when an item changes.
// ForEachCandidate() visits every item whose box could overlap the region, each once, in no
// particular order; the caller still tests the boxes themselves. Items too large for the grid
// (spanning many cells, or with bounds that are not finite) are visited by every query.

#include "engine/physics/Aabb.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine::physics {

class StaticGrid {
public:
    using Item = std::pair<std::uint32_t, Aabb>; // payload, bounds

    void Build(const std::vector<Item>& items);

    template <typename OnCandidate>
    void ForEachCandidate(const Aabb& region, OnCandidate&& onCandidate) const {
        for (const std::uint32_t payload : everywhere) {
            onCandidate(payload);
        }
        if (slots.empty()) {
            return;
        }
        if (!(region.min.x <= region.max.x && region.min.z <= region.max.z)) {
            for (const Slot& slot : slots) {
                onCandidate(slot.payload); // not an ordinary box: let the caller's own test decide
            }
            return;
        }
        const int x0 = CellX(region.min.x);
        const int x1 = CellX(region.max.x);
        const int z0 = CellZ(region.min.z);
        const int z1 = CellZ(region.max.z);
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) {
                const std::size_t cell = static_cast<std::size_t>(z) * columns + static_cast<std::size_t>(x);
                for (std::uint32_t at = cellStart[cell]; at < cellStart[cell + 1]; ++at) {
                    const Slot& slot = slots[cellSlots[at]];
                    // An item spanning several cells is visited only from the first cell that
                    // both it and the region cover.
                    if (std::max(slot.firstX, x0) == x && std::max(slot.firstZ, z0) == z) {
                        onCandidate(slot.payload);
                    }
                }
            }
        }
    }

private:
    struct Slot {
        std::uint32_t payload = 0;
        int firstX = 0;
        int firstZ = 0;
    };

    [[nodiscard]] int CellX(float x) const { return CellOf((x - origin.x) * inverseCell.x, columns); }
    [[nodiscard]] int CellZ(float z) const { return CellOf((z - origin.y) * inverseCell.y, rows); }
    // Clamped to the grid, so every value maps to a cell and larger values never map lower.
    [[nodiscard]] static int CellOf(float scaled, int count) {
        if (!(scaled >= 0.0f)) {
            return 0;
        }
        return scaled >= static_cast<float>(count) ? count - 1 : static_cast<int>(scaled);
    }

    glm::vec2 origin{0.0f};      // x and z of the grid's corner
    glm::vec2 inverseCell{1.0f}; // cells per unit along x and z
    int columns = 1;             // along x
    int rows = 1;                // along z
    std::vector<Slot> slots;
    std::vector<std::uint32_t> cellStart; // per cell, its first index in cellSlots; one extra at the end
    std::vector<std::uint32_t> cellSlots; // slot indices, grouped by cell
    std::vector<std::uint32_t> everywhere;
};

} // namespace engine::physics
