#pragma once
// WASD and the arrow keys as a stick: each held direction pushes its axis to its end; two
// directions at once give a diagonal of length 1.

#include <SDL_scancode.h>
#include <glm/glm.hpp>

namespace frontend {

class KeyboardStick {
public:
    // Whether the key is one of the stick's; records its state if so.
    bool Set(SDL_Scancode key, bool down);
    void ReleaseAll() { up = down = left = right = 0; }
    [[nodiscard]] glm::vec2 Axes() const;

private:
    int up = 0; // keys held for each direction (W and the up arrow may both be down)
    int down = 0;
    int left = 0;
    int right = 0;
};

} // namespace frontend
