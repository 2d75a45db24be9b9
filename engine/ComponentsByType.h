#pragma once
// Every component of a type on every object, kept for each type someone asked for and from then
// on maintained as components are attached, marked for destruction and freed with their objects,
// so a caller that asks every frame never waits for a walk over all objects.
//
// A type's list is in frame order (objects in creation order, components in their order on the
// object), the order of a walk over every object, and holds the components that are not marked
// for destruction, whether or not their objects are active or marked.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class ComponentsByType {
public:
    struct Entry {
        std::uint64_t order; // the component's frame order
        Component* component;
    };
    using Matches = bool (*)(Component&);

    // The list kept for the type numbered `slot`, or nullptr when it was never asked for.
    [[nodiscard]] const std::vector<Entry>* Find(std::size_t slot) const;
    // Starts keeping the type numbered `slot`: `collected` is what a walk found, in frame order;
    // `matches` tells whether a component is of the type.
    const std::vector<Entry>& Keep(std::size_t slot, Matches matches, std::vector<Entry> collected);

    void Attached(Component& component, std::uint64_t order);
    void MarkedForDestruction(Component& component, std::uint64_t order);
    // Drops every component for which `doomed` is true (those of objects about to be freed).
    template <class Doomed> void DropIf(Doomed doomed) {
        for (Kept& kept : types) {
            std::erase_if(kept.entries, [&](const Entry& entry) { return doomed(*entry.component); });
        }
    }

private:
    struct Kept {
        Matches matches;
        std::vector<Entry> entries;
    };

    std::vector<Kept> types;          // the kept types, in the order they were first asked for
    std::vector<std::size_t> indexOf; // by slot: position in `types` + 1, or 0 when not kept
};

} // namespace engine
