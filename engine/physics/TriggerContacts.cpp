/*
 * Diffs two sorted, duplicate-free pair lists, the kept one and the caller's, to find contacts
 * begun and ended.
 */
#include "engine/physics/TriggerContacts.h"

#include <algorithm>
#include <iterator>

namespace engine::physics {

ContactChanges TriggerContacts::Step(std::vector<ContactPair>& touching, const CanExit& canExit) {
    // Both set_difference calls need sorted input, and the equality test needs duplicates gone.
    std::sort(touching.begin(), touching.end());
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());

    ContactChanges changes;
    if (touching == current) {
        return changes; // the usual step: the same contacts as before
    }
    std::set_difference(touching.begin(), touching.end(), current.begin(), current.end(),
                        std::back_inserter(changes.entered));
    std::vector<ContactPair> ended;
    std::set_difference(current.begin(), current.end(), touching.begin(), touching.end(),
                        std::back_inserter(ended));
    // A pair canExit refuses goes unreported yet still leaves current in the swap.
    std::copy_if(ended.begin(), ended.end(), std::back_inserter(changes.exited), canExit);
    current.swap(touching);
    return changes;
}

// Removal keeps the order Step relies on; a forgotten pair listed again counts as entered.
void TriggerContacts::Forget(std::uint32_t id) {
    std::erase_if(current, [id](ContactPair pair) { return pair.first == id || pair.second == id; });
}

} // namespace engine::physics
