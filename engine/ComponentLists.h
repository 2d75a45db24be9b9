#pragma once
// The components that receive FixedUpdate, Update and LateUpdate: one list per callback, holding
// the enabled components of active objects in frame order (objects in creation order, components
// in their order on the object). A frame pass walks only these instead of every object.
//
// A component joins when it is enabled (OnEnable ran) and leaves when it is disabled. A component
// whose callback turns out to be the base class's empty default leaves that list for good the
// first time the default runs, so a list soon holds only the components that do something there.
//
// The lists may change while a pass walks them (a callback enables, disables, adds or destroys
// components): a component that joins ahead of the pass's position is visited in this pass, one
// that joins behind it waits for the next; one that leaves is not visited. Leaving only clears
// the entry, so a pass never loses its place; cleared entries are swept before a later pass.

#include "engine/ComponentCallback.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class ComponentLists {
public:
    static constexpr std::array<ComponentCallback, 3> frameCallbacks{
        ComponentCallback::FixedUpdate, ComponentCallback::Update, ComponentCallback::LateUpdate};

    void Add(Component& component);
    void Remove(Component& component);

    // Calls `visit` on every component in the list of `callback`, in frame order. `visit` returns
    // false when the component turned out not to use the callback; it then leaves the list.
    template <class Visit> void ForEach(ComponentCallback callback, Visit&& visit) {
        List& list = ListOf(callback);
        Sweep(list);
        std::uint64_t seenVersion = list.version;
        for (std::size_t i = 0; i < list.entries.size(); ++i) {
            const Entry entry = list.entries[i];
            if (!entry.component) {
                continue;
            }
            const bool keep = visit(*entry.component);
            if (list.version != seenVersion) { // an entry was inserted: find our place again
                seenVersion = list.version;
                i = PositionOf(list, entry.order);
            }
            if (!keep && list.entries[i].component == entry.component) {
                Clear(list, i);
            }
        }
    }

    [[nodiscard]] std::size_t Size(ComponentCallback callback) const;

private:
    struct Entry {
        std::uint64_t order;
        Component* component;
    };
    struct List {
        std::vector<Entry> entries; // ascending order; cleared entries have no component
        std::size_t cleared = 0;
        std::uint64_t version = 0; // grows whenever an insertion moves entries
    };

    [[nodiscard]] List& ListOf(ComponentCallback callback) { return lists[IndexOf(callback)]; }
    [[nodiscard]] const List& ListOf(ComponentCallback callback) const { return lists[IndexOf(callback)]; }
    [[nodiscard]] static constexpr std::size_t IndexOf(ComponentCallback callback) {
        return static_cast<std::size_t>(std::countr_zero(BitOf(callback)));
    }
    [[nodiscard]] static std::size_t PositionOf(const List& list, std::uint64_t order);
    static void Insert(List& list, Entry entry);
    static void Clear(List& list, std::size_t index) {
        list.entries[index].component = nullptr;
        ++list.cleared;
    }
    // Drops the cleared entries once they are a quarter of the list or more.
    static void Sweep(List& list) {
        if (list.cleared != 0 && list.cleared * 4 >= list.entries.size()) {
            Compact(list);
        }
    }
    static void Compact(List& list);

    std::array<List, frameCallbacks.size()> lists;
};

} // namespace engine
