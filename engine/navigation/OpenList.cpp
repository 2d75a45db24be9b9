/*
 * Keeps the open nodes in a 4-ary heap plus one front slot, with slotOf recording where each
 * node's key sits so that Lower can find it without a search. Every move inside the heap goes
 * through Place, which keeps heap and slotOf in step.
 */
#include "engine/navigation/OpenList.h"

#include <algorithm>

namespace engine::nav {
namespace {

constexpr std::size_t arity = 4;

} // namespace

void OpenList::Reset(std::size_t nodeCount) {
    heap.clear();
    hasFront = false;
    // Old slots may stay, as Push writes a node's slot before it is read.
    if (slotOf.size() != nodeCount) {
        slotOf.assign(nodeCount, 0);
    }
}

void OpenList::Push(Key key) {
    const bool beatsHeap = heap.empty() || key < heap.front();
    // With 5 in front and 8 on top of the heap, 6 goes to the heap, while 4 takes the front and
    // sends 5 to the heap.
    if (!beatsHeap || (hasFront && !(key < front))) {
        HeapPush(key);
        return;
    }
    if (hasFront) {
        HeapPush(front);
    }
    front = key;
    hasFront = true;
    slotOf[static_cast<std::size_t>(NodeOf(key))] = frontSlot;
}

void OpenList::Lower(Key key) {
    const std::uint32_t slot = slotOf[static_cast<std::size_t>(NodeOf(key))];
    if (slot == frontSlot) {
        front = key;
        return;
    }
    // A lowered key can only rise. It may then beat the front key, which is why PopMin compares
    // both.
    MoveUp(slot, key);
}

OpenList::Key OpenList::PopMin() {
    if (hasFront && (heap.empty() || front < heap.front())) {
        hasFront = false;
        return front;
    }
    return HeapPopMin();
}

void OpenList::HeapPush(Key key) {
    heap.emplace_back();
    MoveUp(heap.size() - 1, key);
}

OpenList::Key OpenList::HeapPopMin() {
    const Key best = heap.front();
    // The last key fills the hole left at the root, which sinks until no child is smaller.
    const Key last = heap.back();
    heap.pop_back();
    const std::size_t count = heap.size();
    if (count == 0) {
        return best;
    }
    std::size_t slot = 0;
    while (true) {
        // The children of slot 1 are slots 5 to 8.
        const std::size_t first = slot * arity + 1;
        if (first >= count) {
            break;
        }
        const std::size_t end = std::min(first + arity, count);
        std::size_t child = first;
        Key smallest = heap[first];
        for (std::size_t c = first + 1; c < end; ++c) {
            const bool smaller = heap[c] < smallest; // kept free of branches: the outcome is a coin toss
            child = smaller ? c : child;
            smallest = smaller ? heap[c] : smallest;
        }
        if (!(smallest < last)) {
            break;
        }
        Place(slot, smallest);
        slot = child;
    }
    Place(slot, last);
    return best;
}

void OpenList::MoveUp(std::size_t slot, Key key) {
    while (slot > 0) {
        const std::size_t parent = (slot - 1) / arity;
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
