/*
 * Maps layer names to indices in a fixed table where an empty string marks a free slot. Empty
 * names are turned away before any search, because they would match a free slot.
 */
#include "engine/physics/LayerNames.h"

#include <algorithm>

namespace engine::physics {

LayerNames::LayerNames() {
    names[0] = defaultName;
}

int LayerNames::Register(std::string_view name) {
    if (name.empty()) {
        return -1;
    }
    if (const int existing = IndexOf(name); existing >= 0) {
        return existing;
    }
    // Freed slots are reused lowest first: with 0, 1 and 3 taken, a new name gets 2.
    const auto freeSlot = std::find_if(names.begin(), names.end(), [](const auto& n) { return n.empty(); });
    if (freeSlot == names.end()) {
        return -1;
    }
    *freeSlot = name;
    return static_cast<int>(freeSlot - names.begin());
}

bool LayerNames::Unregister(std::string_view name) {
    const int index = IndexOf(name);
    // Covers both an unknown name (-1) and Default, which must keep index 0.
    if (index <= 0) {
        return false;
    }
    names[static_cast<std::size_t>(index)].clear();
    return true;
}

int LayerNames::IndexOf(std::string_view name) const {
    if (name.empty()) {
        return -1;
    }
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string_view LayerNames::NameOf(int index) const {
    return LayerMask::IsValidLayer(index) ? std::string_view(names[static_cast<std::size_t>(index)]) : "";
}

LayerMask LayerNames::MaskOf(std::initializer_list<std::string_view> layerNames) const {
    LayerMask mask;
    for (const auto name : layerNames) {
        // The -1 of an unknown name fails the range check in With(), which then returns the mask
        // unchanged.
        mask = mask.With(IndexOf(name));
    }
    return mask;
}

} // namespace engine::physics
