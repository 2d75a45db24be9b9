#pragma once
// The open list of a path search: an indexed 4-ary min-heap of nodes keyed by (f, h, node),
// packed into two 64-bit words and compared as one 128-bit number. Each node is in the list at most once; a
// cheaper route to a listed node lowers its key in place, so the list never holds stale entries.

#include <cstdint>
#include <vector>

namespace engine::nav {

class OpenList {
public:
    // Largest f and h a key holds (48 bits each); the node takes the low 32 bits.
    static constexpr std::uint64_t kMaxCost = (std::uint64_t{1} << 48) - 1;

    // f in the top 48 bits of `high`, h split over the rest of `high` and the top of `low`.
    struct Key {
        std::uint64_t high = 0;
        std::uint64_t low = 0;

        friend bool operator<(Key a, Key b) { return a.high < b.high || (a.high == b.high && a.low < b.low); }
    };

    [[nodiscard]] static Key MakeKey(std::uint64_t f, std::uint64_t h, std::int32_t node) {
        return {(f << 16) | (h >> 32), (h << 32) | static_cast<std::uint32_t>(node)};
    }
    [[nodiscard]] static std::int32_t NodeOf(Key key) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(key.low));
    }
    [[nodiscard]] static std::uint64_t HOf(Key key) { return ((key.high & 0xffffu) << 32) | (key.low >> 32); }

    // Empties the list for a search over `nodeCount` nodes.
    void Reset(std::size_t nodeCount);
    [[nodiscard]] bool Empty() const { return heap.empty(); }

    void Push(Key key);
    // Gives a listed node the lower key `key` (same node).
    void Lower(Key key);
    // The key of the listed node, which must be in the list.
    [[nodiscard]] Key KeyOf(std::int32_t node) const { return heap[slotOf[static_cast<std::size_t>(node)]]; }
    // Takes the smallest key out.
    Key PopMin();

private:
    void MoveUp(std::size_t slot, Key key);
    void Place(std::size_t slot, Key key);

    std::vector<Key> heap;
    std::vector<std::uint32_t> slotOf; // by node: where its key sits while it is listed
};

} // namespace engine::nav
