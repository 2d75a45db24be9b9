/*
 * Setting a trigger raises its flag and its count, while consuming it lowers only the flag.
 */
#include "engine/Animator.h"

namespace engine {

void Animator::SetTrigger(std::string_view name) {
    Slot(triggers, name) = true;
    ++Slot(triggerCounts, name);
}

bool Animator::ConsumeTrigger(std::string_view name) {
    bool* found = Find(triggers, name);
    if (!found || !*found) {
        return false;
    }
    *found = false;
    return true;
}

} // namespace engine
