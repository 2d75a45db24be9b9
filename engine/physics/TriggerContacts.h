#pragma once
// Which pairs of colliders touch, from one physics step to the next, and what changed.
//
// The caller lists the pairs touching now; Step answers with the pairs that started touching
// (enter) and those that stopped (exit). A pair that stopped touching reports an exit only if
// the caller still counts it as a contact pair (both colliders in the world, one a trigger, one
// a moving body); otherwise it ends silently, as it does when a collider is forgotten.

#include "engine/physics/ContactPair.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine::physics {

struct ContactChanges {
    std::vector<ContactPair> exited;  // ascending
    std::vector<ContactPair> entered; // ascending
};

class TriggerContacts {
public:
    using CanExit = std::function<bool(ContactPair)>;

    // `touching` in any order, duplicates allowed. On return it holds the contacts of the step
    // before, so that a caller can fill the same storage again next step.
    ContactChanges Step(std::vector<ContactPair>& touching, const CanExit& canExit);
    // Ends every contact of `id` without reporting it.
    void Forget(std::uint32_t id);

    [[nodiscard]] const std::vector<ContactPair>& Current() const { return current; }

private:
    std::vector<ContactPair> current; // ascending, unique
};

} // namespace engine::physics
