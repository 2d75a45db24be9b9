#pragma once
// Bookkeeping of one started routine; owned by the RoutineScheduler.

#include "engine/Handle.h"
#include "engine/Routine.h"

#include <cstdint>
#include <memory>

namespace engine {

class Component;

struct RoutineState {
    Routine::HandleType top;     // the routine that was started; owns the frames below it
    Routine::HandleType current; // the innermost routine that is running or suspended
    RoutineWait wait;
    std::uint64_t waitFrame = 0; // the frame in which the current wait began
    Component* owner = nullptr;
    std::weak_ptr<LifeToken> ownerLife;
    bool running = false;
    bool finished = false;
    bool stopped = false;

    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState() {
        if (top) {
            top.destroy();
        }
    }
};

} // namespace engine
