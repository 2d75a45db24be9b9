#pragma once
// Presses buttons while the application pause is held (the pause panel shows): then no game
// frame runs, so nothing that waits for a frame's input would ever see a press. A left-button
// press and release on the same button clicks it at once; mouse buttons do not reach the game's
// touches meanwhile, so the character does not walk on when it resumes.

#include "engine/Handle.h"

#include <SDL.h>
#include <glm/glm.hpp>

namespace engine {
class Engine;
namespace ui {
class Button;
}
} // namespace engine

namespace frontend {

class PausedPointer {
public:
    explicit PausedPointer(engine::Engine& engine) : engine(engine) {}

    // Pixels of the drawable per window point.
    void SetPixelScale(glm::vec2 scale) { pixelScale = scale; }
    // Takes the mouse-button events while the application pause is held; returns whether it
    // took this one (then nobody else should see it).
    bool Handle(const SDL_Event& event);

private:
    [[nodiscard]] bool CoveringPress(glm::vec2 point) const;

    engine::Engine& engine;
    glm::vec2 pixelScale{1.0f};
    engine::Handle<engine::ui::Button> pressed;
};

} // namespace frontend
