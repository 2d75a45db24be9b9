#pragma once
// One finger on the screen, as the input module reports it for the running frame.

#include <cstdint>
#include <glm/glm.hpp>

namespace engine::input {

enum class TouchPhase {
    Began,      // the finger went down this frame
    Moved,      // it moved this frame
    Stationary, // it is down and did not move this frame
    Ended,      // it was lifted this frame
    Canceled,   // the system took it away (a call, the window lost focus)
};

struct Touch {
    int fingerId = 0;              // stable while the finger is down; the mouse is mouseFinger
    glm::vec2 position{0.0f};      // screen pixels, origin top-left, y down
    glm::vec2 deltaPosition{0.0f}; // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
    std::uint64_t pressId = 0; // grows with every press, so a reader can tell presses it has not seen

    [[nodiscard]] bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

// The finger id the front end gives the mouse's left button.
inline constexpr int mouseFinger = -1;

} // namespace engine::input
