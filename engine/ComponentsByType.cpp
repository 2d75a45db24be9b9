/*
 * Answers which components are of a type from lists that are collected once and then updated in
 * place. Keep registers a type with its test and first result, Find reads it back, and Attached
 * and MarkedForDestruction apply later changes where the frame order points.
 */
#include "engine/ComponentsByType.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<ComponentsByType::Entry>::iterator PositionOf(std::vector<ComponentsByType::Entry>& entries,
                                                          std::uint64_t order) {
    return std::lower_bound(
        entries.begin(), entries.end(), order,
        [](const ComponentsByType::Entry& entry, std::uint64_t key) { return entry.order < key; });
}

} // namespace

const std::vector<ComponentsByType::Entry>* ComponentsByType::Find(std::size_t slot) const {
    if (slot >= indexOf.size() || indexOf[slot] == 0) {
        return nullptr;
    }
    return &types[indexOf[slot] - 1].entries;
}

// The reference, like Find's pointer, holds only until another type is kept, as `types` may then
// reallocate. The size after the push is the position plus one, so the first type gets 1.
const std::vector<ComponentsByType::Entry>& ComponentsByType::Keep(std::size_t slot, Matches matches,
                                                                   std::vector<Entry> collected) {
    if (slot >= indexOf.size()) {
        indexOf.resize(slot + 1, 0);
    }
    types.push_back(Kept{matches, std::move(collected)});
    indexOf[slot] = types.size();
    return types.back().entries;
}

void ComponentsByType::Attached(Component& component, std::uint64_t order) {
    for (Kept& kept : types) {
        if (!kept.matches(component)) {
            continue;
        }
        if (kept.entries.empty() || kept.entries.back().order < order) {
            kept.entries.push_back(Entry{order, &component}); // the common case: the newest component
        } else {
            // A component added to an older object goes before those of newer objects.
            kept.entries.insert(PositionOf(kept.entries, order), Entry{order, &component});
        }
    }
}

void ComponentsByType::MarkedForDestruction(Component& component, std::uint64_t order) {
    for (Kept& kept : types) {
        const auto at = PositionOf(kept.entries, order);
        // The search stops at the next larger order when the component is not in this list, so the
        // pointer decides.
        if (at != kept.entries.end() && at->component == &component) {
            kept.entries.erase(at);
        }
    }
}

} // namespace engine
