#pragma once

namespace engine {

// How a looping tween starts its next cycle.
enum class LoopType {
    Restart, // jump back to the start value and play forward again
    Yoyo,    // play backwards to the start value, then forward, and so on
};

} // namespace engine
