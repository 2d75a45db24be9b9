#pragma once
// SDL and SDL_ttf for the lifetime of the object: video, audio, game controllers, events.
// Without a display it throws a DisplayError that points to the headless mode.

namespace frontend {

class SdlSession {
public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    // Audio is optional: a machine without an output device plays silently.
    [[nodiscard]] bool HasAudio() const { return audio; }

private:
    bool audio = false;
};

} // namespace frontend
