#pragma once
// Pauses the game while its window is away: minimised, without the keyboard focus, or (on a
// phone) in the background. It holds the engine's application pause and the audio pause as the
// holder "focus", once however many of those reasons apply, and releases both when the window
// is back. Another holder (a full-screen ad) keeps the game paused after the window returns.

#include <SDL.h>

namespace engine {
class Engine;
}

namespace frontend {

class AwayPause {
public:
    static constexpr const char* holder = "focus";

    explicit AwayPause(engine::Engine& engine) : engine(engine) {}
    ~AwayPause();
    AwayPause(const AwayPause&) = delete;
    AwayPause& operator=(const AwayPause&) = delete;

    // Reads window and application events; others are ignored.
    void Handle(const SDL_Event& event);
    [[nodiscard]] bool Away() const { return holding; }

private:
    void Update();

    engine::Engine& engine;
    bool unfocused = false;
    bool minimised = false;
    bool background = false;
    bool holding = false;
};

} // namespace frontend
