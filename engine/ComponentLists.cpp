/*
 * Maintains sorted per-callback lists in which a component is found by binary search on its frame
 * order. Removal blanks an entry and leaves positions alone, so only a middle insertion or a
 * compaction moves entries and raises the version that ForEach watches.
 */
#include "engine/ComponentLists.h"

#include "engine/Component.h"

#include <algorithm>

namespace engine {

void ComponentLists::Add(Component& component) {
    for (const ComponentCallback callback : frameCallbacks) {
        if (component.UsesCallback(callback)) {
            Insert(ListOf(callback), Entry{component.frameOrder, &component});
        }
    }
}

void ComponentLists::Remove(Component& component) {
    for (const ComponentCallback callback : frameCallbacks) {
        List& list = ListOf(callback);
        const std::size_t at = PositionOf(list, component.frameOrder);
        // The search may land on a later component or on an entry already blanked. Comparing the
        // pointer keeps `cleared` from counting one entry twice.
        if (at < list.entries.size() && list.entries[at].component == &component) {
            Clear(list, at);
        }
    }
}

std::size_t ComponentLists::Size(ComponentCallback callback) const {
    const List& list = ListOf(callback);
    return list.entries.size() - list.cleared;
}

std::size_t ComponentLists::PositionOf(const List& list, std::uint64_t order) {
    const auto at = std::lower_bound(list.entries.begin(), list.entries.end(), order,
                                     [](const Entry& entry, std::uint64_t key) { return entry.order < key; });
    return static_cast<std::size_t>(at - list.entries.begin());
}

void ComponentLists::Insert(List& list, Entry entry) {
    if (list.entries.empty() || list.entries.back().order < entry.order) {
        list.entries.push_back(entry); // the common case: a new component, last in frame order
        return;
    }
    const std::size_t at = PositionOf(list, entry.order);
    if (at < list.entries.size() && list.entries[at].order == entry.order) {
        // Disabling and enabling again reuses the slot. Nothing moves, so the version stays the
        // same and a running pass keeps its index.
        if (!list.entries[at].component) { // its own cleared entry: take it back in place
            list.entries[at].component = entry.component;
            --list.cleared;
        }
        return;
    }
    list.entries.insert(list.entries.begin() + static_cast<std::ptrdiff_t>(at), entry);
    // With orders 1, 3 and 5, inserting 2 shifts 3 and 5 by one, so a pass standing on 3 must
    // search again.
    ++list.version;
}

void ComponentLists::Compact(List& list) {
    std::erase_if(list.entries, [](const Entry& entry) { return entry.component == nullptr; });
    list.cleared = 0;
    ++list.version;
}

} // namespace engine
