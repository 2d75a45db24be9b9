#pragma once
// The open list of a path search: an indexed 4-ary min-heap of nodes keyed by (f, h, node).
// Each node is in the list at most once; a cheaper route to a listed node lowers its key in
// place, so the list never holds stale entries.
//
// A key pushed while it is smaller than everything listed waits in a front slot beside the heap
// instead of going through it: in a grid search the best neighbour of the node just expanded is
// very often the next to expand, and it then costs no heap work at all. The order keys come out
// in is exactly the heap's.

#include <cstdint>
#include <vector>

namespace engine::nav {

class OpenList {
public:
    // Largest f and h a key holds (48 bits each); the node takes the low 32 bits.
    static constexpr std::uint64_t maxCost = (std::uint64_t{1} << 48) - 1;

    // f in the top 48 bits, h in the next 48, the node in the low 32: one unsigned 128-bit number,
    // so comparing two keys is a single wide comparison without branches.
    __extension__ using Bits = unsigned __int128;
    struct Key {
        Bits bits = 0;

        friend bool operator<(Key a, Key b) { return a.bits < b.bits; }
    };

    [[nodiscard]] static Key MakeKey(std::uint64_t f, std::uint64_t h, std::int32_t node) {
        return {(Bits{f} << 80) | (Bits{h} << 32) | static_cast<std::uint32_t>(node)};
    }
    [[nodiscard]] static std::int32_t NodeOf(Key key) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(key.bits));
    }
    [[nodiscard]] static std::uint64_t HOf(Key key) {
        return static_cast<std::uint64_t>(key.bits >> 32) & maxCost;
    }

    // Empties the list for a search over `nodeCount` nodes.
    void Reset(std::size_t nodeCount);
    [[nodiscard]] bool Empty() const { return !hasFront && heap.empty(); }

    void Push(Key key);
    // Gives a listed node the lower key `key` (same node).
    void Lower(Key key);
    // The key of the listed node, which must be in the list.
    [[nodiscard]] Key KeyOf(std::int32_t node) const {
        const std::uint32_t slot = slotOf[static_cast<std::size_t>(node)];
        return slot == frontSlot ? front : heap[slot];
    }
    // Takes the smallest key out.
    Key PopMin();

private:
    static constexpr std::uint32_t frontSlot = 0xffffffffu;

    void HeapPush(Key key);
    [[nodiscard]] Key HeapPopMin();
    void MoveUp(std::size_t slot, Key key);
    void Place(std::size_t slot, Key key);

    Key front;
    bool hasFront = false;
    std::vector<Key> heap;
    std::vector<std::uint32_t> slotOf; // by node: where its key sits while it is listed
};

} // namespace engine::nav
