/*
 * Raises and consumes triggers; consuming clears the flag but not the count.
 */
#include "engine/Animator.h"

namespace engine {

void Animator::SetTrigger(std::string_view name) {
    triggers[std::string(name)] = true;
    ++triggerCounts[std::string(name)];
}

bool Animator::ConsumeTrigger(std::string_view name) {
    const auto found = triggers.find(name);
    if (found == triggers.end() || !found->second) {
        return false;
    }
    // The entry stays, so a second consume returns false.
    found->second = false;
    return true;
}

} // namespace engine
