#pragma once
// A small number per C++ type, handed out on first use, so that tables kept per type (the
// engine's modules, its lists of components by type) are vectors indexed by it: a lookup is an
// index, not a search in a map keyed by std::type_index, whose comparisons compare type names.

#include <cstddef>

namespace engine {

// The next unused number; safe from any thread.
[[nodiscard]] std::size_t NextTypeSlot();

template <class T> [[nodiscard]] std::size_t TypeSlot() {
    static const std::size_t slot = NextTypeSlot();
    return slot;
}

} // namespace engine
