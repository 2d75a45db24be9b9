#include "engine/navigation/OpenList.h"

#include <algorithm>

namespace engine::nav {
namespace {

constexpr std::size_t kArity = 4;

} // namespace

void OpenList::Reset(std::size_t nodeCount) {
    heap.clear();
    if (slotOf.size() != nodeCount) {
        slotOf.assign(nodeCount, 0);
    }
}

void OpenList::Push(Key key) {
    heap.emplace_back();
    MoveUp(heap.size() - 1, key);
}

void OpenList::Lower(Key key) {
    MoveUp(slotOf[static_cast<std::size_t>(NodeOf(key))], key);
}

OpenList::Key OpenList::PopMin() {
    const Key best = heap.front();
    const Key last = heap.back();
    heap.pop_back();
    const std::size_t count = heap.size();
    if (count == 0) {
        return best;
    }
    std::size_t slot = 0;
    while (true) {
        const std::size_t first = slot * kArity + 1;
        if (first >= count) {
            break;
        }
        const std::size_t end = std::min(first + kArity, count);
        std::size_t child = first;
        for (std::size_t c = first + 1; c < end; ++c) {
            child = heap[c] < heap[child] ? c : child;
        }
        if (!(heap[child] < last)) {
            break;
        }
        Place(slot, heap[child]);
        slot = child;
    }
    Place(slot, last);
    return best;
}

void OpenList::MoveUp(std::size_t slot, Key key) {
    while (slot > 0) {
        const std::size_t parent = (slot - 1) / kArity;
        if (!(key < heap[parent])) {
            break;
        }
        Place(slot, heap[parent]);
        slot = parent;
    }
    Place(slot, key);
}

void OpenList::Place(std::size_t slot, Key key) {
    heap[slot] = key;
    slotOf[static_cast<std::size_t>(NodeOf(key))] = static_cast<std::uint32_t>(slot);
}

} // namespace engine::nav
